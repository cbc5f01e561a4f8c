/*
 * Builds the main form's controls at fixed pixel positions and stores pointers to them in a
 * MainControls. BuildMainControls makes the top row, the board, the score panel, the word and chat
 * lists, the rack with its tiles, and the command buttons and menus, in that order. It then
 * disables the network controls, the commands listed as unavailable, and Play and Cancel, and sets
 * the stacking so the tiles lie above the board and the rack picture. BuildHiddenMenu adds
 * keyboard-shortcut actions to the window itself, with no visible menu; the ones kept in its later
 * list start disabled.
 */
#include "mobrix/ui/main_controls.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include "mobrix/engine/options.h"

namespace mobrix::ui {

namespace {

// Creates a speed button on the form and places it at the given position and size in form pixels.
SpeedButton* Button(QWidget* form, const char* name, const QString& caption, int left, int top, int w, int h) {
  auto* b = new SpeedButton(QString::fromLatin1(name), caption, form);
  b->setGeometry(left, top, w, h);
  return b;
}

// The label keeps its size from MakeLabel; callers that need a fixed box resize it afterwards.
QLabel* Label(QWidget* form, const char* name, const QString& caption, int left, int top) {
  return MakeLabel(QString::fromLatin1(name), caption, form, left, top);
}

// Draws a 12 by 12 yellow triangle pointing right, used as the marker for the seat whose turn it
// is.
QPixmap TurnPointer() {
  QPixmap pm(12, 12);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(1, 1);
  path.lineTo(11, 6);
  path.lineTo(1, 11);
  path.closeSubpath();
  p.fillPath(path, QColor(255, 210, 40));
  return pm;
}

// A boxed, read-only text panel, used for the move list and the chat.
QPlainTextEdit* TextPanel(QWidget* form, const char* name, QRect geometry) {
  auto* t = new QPlainTextEdit(form);
  t->setObjectName(QString::fromLatin1(name));
  t->setGeometry(geometry);
  t->setReadOnly(true);
  t->setFrameShape(QFrame::Box);
  return t;
}

void BuildTopRow(QWidget* form, MainControls& c) {
  c.newgame = Button(form, "newgame", QStringLiteral("Nouvelle Partie"), 8, 8, 125, 22);
  c.gameMenu = new QMenu(form);
  c.gameMenu->setObjectName(QStringLiteral("gamemenu"));
  // Each entry is added to the game menu with an object name, and the entry is returned so it can
  // be stored in the controls.
  auto entry = [&](const char* name, const QString& caption) {
    QAction* a = c.gameMenu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  c.load = entry("load", QStringLiteral("Charger"));
  c.save = entry("save", QStringLiteral("Sauvegarder"));
  c.saveHtml = entry("savehtml", QStringLiteral("Save as HTML"));
  c.saveHtmlLight = entry("savehtmlleger", QStringLiteral("Save as HTML Leger"));
  c.spect = entry("mnuspect", QStringLiteral("Accepte spectateurs"));
  c.spect->setCheckable(true);
  c.spect->setChecked(true);
  // Spectator acceptance starts checked but is not shown in the menu.
  c.spect->setVisible(false);
  c.quit = entry("quit", QStringLiteral("Quitter"));
  c.newgame->setMenu(c.gameMenu);
  // Clicking the main part of the button starts a new game, and its arrow opens the game menu.
  c.newgame->setPopupMode(QToolButton::MenuButtonPopup);

  c.prefsbtn = Button(form, "prefsbtn", QString::fromUtf8("Pr\u00e9f\u00e9rences"), 136, 8, 89, 22);
  c.commbtn = Button(form, "commbtn", QStringLiteral("Internet"), 226, 8, 89, 22);
  c.internetMenu = new QMenu(form);
  c.internetMenu->setObjectName(QStringLiteral("internetmnu"));
  const std::pair<const char*, QString> pages[] = {{"mnuwebpage", QStringLiteral("Page web")},
                                                   {"mnuforum", QStringLiteral("Forum")},
                                                   {"mnubestscores", QStringLiteral("Meilleurs pointages")},
                                                   {"mnutourney", QStringLiteral("Tournois")}};
  for (const auto& [name, caption] : pages) {
    QAction* a = c.internetMenu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // Each web-page entry starts disabled.
    a->setEnabled(false);
  }
  c.commbtn->setMenu(c.internetMenu);
  // Any click on this button opens the menu; the button has no action of its own.
  c.commbtn->setPopupMode(QToolButton::InstantPopup);
  c.hostbutton = Button(form, "hostbutton", QStringLiteral("Recevoir"), 316, 8, 89, 22);
  c.connectbutton = Button(form, "connectbutton", QStringLiteral("Se connecter"), 406, 8, 89, 22);
  c.editnom = new QLineEdit(QStringLiteral("Votre nom"), form);
  c.editnom->setObjectName(QStringLiteral("editnom"));
  c.editnom->setGeometry(496, 8, 113, 21);
  // Player names are limited to 14 characters.
  c.editnom->setMaxLength(14);
  c.nombtn = Button(form, "nombtn", QStringLiteral("Valider"), 622, 8, 76, 22);
  c.labelip = Label(form, "labelip", QStringLiteral("Votre adress ip"), 496, 32);
  c.adip = Label(form, "adip", QString(), 496, 48);
  c.adip->resize(95, 14);
  // A 13 by 13 button placed just right of the address label.
  c.nextidnet = Button(form, "nextidnet", QStringLiteral("\u21c5"), 593, 49, 13, 13);
  c.dicolabel = new QLabel(form);
  c.dicolabel->setObjectName(QStringLiteral("dicolabel"));
  c.dicolabel->setGeometry(253, 35, 144, 12);
  c.dicolabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont small = c.dicolabel->font();
  small.setPixelSize(9);
  small.setBold(true);
  c.dicolabel->setFont(small);
  c.rulesbtn = Button(form, "rulesbtn", QString::fromUtf8("Voir R\u00e8gles"), 622, 44, 76, 19);
}

void BuildScorePanel(QWidget* form, MainControls& c) {
  c.panneauscores = new RoundedFrame(QStringLiteral("panneauscores"), form);
  c.panneauscores->setGeometry(408, 66, 289, 103);
  c.label1 = Label(form, "Label1", QStringLiteral("Pointage"), 410, 48);
  // Seats are stored at indices 1 to 4 and index 0 is unused; rows are 24 pixels apart, so seat
  // 3's row is at top 120.
  for (int n = 1; n <= 4; ++n) {
    int top = 72 + 24 * (n - 1);
    ScoreRow& row = c.seats[static_cast<std::size_t>(n)];
    // Made without a name, then renamed and given a wider box than MakeLabel's size.
    row.name = Label(form, "", QString(), 432, top);
    row.name->setObjectName(QStringLiteral("name%1").arg(n));
    row.name->setGeometry(432, top, 134, 16);
    row.clock = new QLabel(form);
    row.clock->setObjectName(QStringLiteral("chronop%1").arg(n));
    row.clock->setGeometry(568, top, 32, 16);
    row.score = new QLabel(QStringLiteral("0"), form);
    row.score->setObjectName(QStringLiteral("score%1").arg(n));
    row.score->setGeometry(600, top, 40, 16);
    row.score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.ok = Label(form, "", QStringLiteral("OK"), 658, top);
    row.ok->setObjectName(QStringLiteral("ok%1").arg(n));
    // Every part of the row stays hidden until RefreshScores shows the seats in use.
    for (QLabel* l : {row.name, row.clock, row.score, row.ok}) l->hide();
  }
  c.tpimage = new QLabel(form);
  c.tpimage->setObjectName(QStringLiteral("tpimage"));
  c.tpimage->setPixmap(TurnPointer());
  // Starts on seat 1's row; RefreshTurn moves it down 24 pixels per seat.
  c.tpimage->setGeometry(417, 73, 12, 12);
  c.tpimage->hide();
  c.maxscore = Label(form, "maxscore", QStringLiteral("Max:"), 512, 152);
  c.maxscore->resize(180, 14);
  c.maxscore->hide();
}

void BuildLists(QWidget* form, MainControls& c) {
  c.label4 = Label(form, "Label4", QStringLiteral("Mots"), 410, 176);
  c.labelsac = Label(form, "labelsac", QStringLiteral("Lettres restantes"), 552, 176);
  c.saclabel = Label(form, "saclabel", QString(), 680, 176);
  c.saclabel->resize(20, 14);
  c.liste1 = TextPanel(form, "liste1", QRect(408, 200, 289, 129));
  QFont fixed(QStringLiteral("Lucida Console"));
  fixed.setStyleHint(QFont::Monospace);
  // When the first family is missing, the system's fixed-width font is used instead, so columns
  // still line up.
  fixed.setFamilies({QStringLiteral("Lucida Console"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
  fixed.setPixelSize(10);
  c.liste1->setFont(fixed);
  // No wrapping, so each move stays on one line.
  c.liste1->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.chrono = new LedClock(QStringLiteral("chrono"), form);
  c.chrono->setGeometry(614, 333, 60, 18);
  c.label3 = Label(form, "Label3", QStringLiteral("Conversation"), 410, 344);
  c.memoChat = TextPanel(form, "memoChat", QRect(408, 360, 289, 121));
  c.txttosend = new QLineEdit(form);
  c.txttosend->setObjectName(QStringLiteral("txttosend"));
  c.txttosend->setGeometry(408, 498, 289, 21);
  c.txttosend->setEnabled(false);
}

void BuildRack(QWidget* form, const TileLooks& tileLooks, MainControls& c) {
  c.image2 = new QLabel(form);
  c.image2->setObjectName(QStringLiteral("Image2"));
  c.image2->setGeometry(16, 456, 269, 39);
  c.rackCover = new QLabel(form);
  c.rackCover->setObjectName(QStringLiteral("enattente"));
  c.rackCover->setGeometry(16, 456, 269, 39);
  c.rackCover->setAlignment(Qt::AlignCenter);
  c.rackCover->setAutoFillBackground(true);
  c.rackCover->hide();
  // Labels for seats 2 to 4 sit 96 pixels apart, at left 24, 120 and 216.
  for (int n = 2; n <= 4; ++n) {
    QLabel* l = Label(form, "", QString(), 24 + 96 * (n - 2), 440);
    l->setObjectName(QStringLiteral("lablet%1").arg(n));
    l->resize(90, 14);
    l->hide();
    c.lablet[static_cast<std::size_t>(n)] = l;
  }
  // Tiles 1 to 7 are the player's rack and can be dragged; tiles 8 to 14 cannot be moved by hand.
  for (int i = 1; i <= 14; ++i) {
    auto* t = new TZuScrabble(tileLooks, form);
    t->setObjectName(QStringLiteral("lettre%1").arg(i));
    t->resize(25, 25);
    t->SetMoveMode(i <= 7 ? mmComplete : mmNone);
    t->hide();
    c.tiles[static_cast<std::size_t>(i)] = t;
  }
  c.blankArrow = new QLabel(QStringLiteral("\u25bc"), form);
  c.blankArrow->setObjectName(QStringLiteral("blankarrow"));
  c.blankArrow->resize(25, 14);
  c.blankArrow->setAlignment(Qt::AlignCenter);
  c.blankArrow->hide();
  c.shufflebtn = Button(form, "shufflebtn", QStringLiteral("\u21c4"), 296, 464, 25, 25);
  c.checkrackbtn = Button(form, "checkrackbtn", QStringLiteral("\u2713"), 296, 496, 25, 25);
}

void BuildCommands(QWidget* form, MainControls& c) {
  c.btnvalider = Button(form, "btnvalider", QStringLiteral("Jouer"), 328, 445, 73, 25);
  c.btnannuler = Button(form, "btnannuler", QStringLiteral("Annuler"), 328, 471, 73, 25);
  c.btnpasser = Button(form, "btnpasser", QStringLiteral("Passer"), 328, 497, 73, 25);
  c.btndico = Button(form, "btndico", QStringLiteral("Consulter le Dico"), 16, 500, 129, 20);
  c.evalbtn = Button(form, "evalbtn", QStringLiteral("Evaluer le coup"), 157, 500, 129, 20);
  c.bestwordbtn = Button(form, "bestwordbtn", QStringLiteral("MM"), 409, 483, 41, 14);
  c.suggbtn = Button(form, "suggbtn", QStringLiteral("S"), 450, 483, 41, 14);
  c.sevenbutton = Button(form, "sevenbutton", QStringLiteral("7"), 491, 483, 41, 14);
  c.bestscorebtn = Button(form, "bestscorebtn", QStringLiteral("M"), 532, 483, 41, 14);
  c.aboutbtn = Button(form, "aboutbtn", QStringLiteral("F"), 584, 483, 41, 14);
  c.helpbtn = Button(form, "helpbtn", QStringLiteral("Aide"), 645, 483, 52, 14);
  c.blankmenu = new QMenu(form);
  c.blankmenu->setObjectName(QStringLiteral("blankmenu"));
  // One entry for each letter A to Z, each carrying its letter as data.
  for (char l = 'A'; l <= 'Z'; ++l) c.blankmenu->addAction(QString(QChar(l)))->setData(QChar(l));
  c.computermenu = new QMenu(form);
  c.computermenu->setObjectName(QStringLiteral("Computermenu"));
  QAction* expert = c.computermenu->addAction(QStringLiteral("Expert"));
  expert->setObjectName(QStringLiteral("expertlevel"));
  expert->setCheckable(true);
  // The expert entry carries a level number distinct from the plain levels.
  expert->setData(kExpertLevelNumber);
  // The plain levels follow Expert, from 10 down to 1, and each one carries its number as data.
  for (int level = 10; level >= 1; --level) {
    QAction* a = c.computermenu->addAction(QString::number(level));
    a->setCheckable(true);
    a->setData(level);
  }
}

}  // namespace

// Every speed button on the form, 21 in all, so their colours can be set in one pass.
std::vector<SpeedButton*> MainControls::Buttons() const {
  return {newgame, prefsbtn, commbtn, hostbutton, connectbutton, nombtn, nextidnet, rulesbtn,
          shufflebtn, checkrackbtn, btnvalider, btnannuler, btnpasser, btndico, evalbtn, bestwordbtn,
          suggbtn, sevenbutton, bestscorebtn, aboutbtn, helpbtn};
}

// The order of creation fixes the default stacking: the tiles come after the board and the rack
// picture, so they lie on top of them.
void BuildMainControls(QWidget* form, const TileLooks& tileLooks, MainControls& c) {
  BuildTopRow(form, c);
  c.plateau = new BoardView(form);
  c.plateau->setGeometry(8, 48, 393, 393);
  BuildScorePanel(form, c);
  BuildLists(form, c);
  BuildRack(form, tileLooks, c);
  BuildCommands(form, c);
  // Later versions bring these commands.
  c.unavailable = {c.commbtn, c.checkrackbtn, c.btndico, c.evalbtn,
                   c.bestwordbtn, c.suggbtn, c.sevenbutton, c.bestscorebtn};
  // The host and connect buttons and the chat input start disabled.
  c.network = {c.hostbutton, c.connectbutton, c.txttosend};
  for (QWidget* w : c.network) w->setEnabled(false);
  c.unavailableActions = {c.load, c.save, c.saveHtml, c.saveHtmlLight};
  // Each internet-menu page is also treated as unavailable.
  for (QAction* a : c.internetMenu->actions()) c.unavailableActions.push_back(a);
  for (QWidget* w : c.unavailable) w->setEnabled(false);
  for (QAction* a : c.unavailableActions) a->setEnabled(false);
  // Play and Cancel start disabled.
  c.btnvalider->setEnabled(false);
  c.btnannuler->setEnabled(false);
  // The tiles lie over the board and the rack.
  c.plateau->lower();
  // The rack picture is put directly below the first tile, so no rack tile is ever hidden behind
  // it.
  c.image2->stackUnder(c.tiles[1]);
}

void BuildHiddenMenu(QWidget* window, HiddenMenu& m) {
  // Each action is added to the window with window-wide scope, so its shortcut works anywhere in
  // the window without a visible menu.
  auto action = [window](const char* name, const QKeySequence& keys) {
    auto* a = new QAction(window);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    window->addAction(a);
    return a;
  };
  m.refresh = action("Refresh", QKeySequence(Qt::CTRL | Qt::Key_Z));
  m.aide = action("aide", QKeySequence(Qt::Key_F1));
  // Indexed 2 to 4 so that each index matches the digit of its Ctrl shortcut.
  m.lettresordi[2] = action("Lettresordi2", QKeySequence(Qt::CTRL | Qt::Key_2));
  m.lettresordi[3] = action("lettresordi3", QKeySequence(Qt::CTRL | Qt::Key_3));
  m.lettresordi[4] = action("lettresordi4", QKeySequence(Qt::CTRL | Qt::Key_4));
  m.cheat = action("cheat", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  const std::pair<const char*, QKeySequence> later[] = {
      {"checkrack", QKeySequence(Qt::Key_F9)},   {"Dico", QKeySequence(Qt::Key_F3)},
      {"Eval", QKeySequence(Qt::Key_F4)},        {"motpluspayant", QKeySequence(Qt::Key_F5)},
      {"Suggestion", QKeySequence(Qt::Key_F6)},  {"Tricher", QKeySequence(Qt::Key_F7)},
      {"showbestscore", QKeySequence(Qt::Key_F8)}, {"BEEP", QKeySequence(Qt::CTRL | Qt::Key_G)},
      {"cheatcode", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)}};
  // These shortcuts exist but start disabled, and are kept in the later list.
  for (const auto& [name, keys] : later) {
    QAction* a = action(name, keys);
    a->setEnabled(false);
    m.later.push_back(a);
  }
}

}  // namespace mobrix::ui
