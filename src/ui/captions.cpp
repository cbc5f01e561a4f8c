/*
 * Fills in widget and menu texts in the chosen language from a TextStore. CaptionText builds text
 * ids from a form name, a control's object name and a property. TranslateCaptions and
 * TranslateMenu apply what it finds to a window's widgets or a menu's actions, leaving controls
 * without a text as they are.
 */
#include "mobrix/ui/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace mobrix::ui {

namespace {

std::string Capitalised(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

}  // namespace

QString CaptionText(const TextStore& texts, int language, const std::string& form, const QString& control,
                    const std::string& property) {
  // A control without an object name cannot be looked up, so it gets a null string.
  if (control.isEmpty()) return {};
  std::string name = control.toStdString();
  std::string lower = control.toLower().toStdString();
  // Three spellings are tried in order; for form form1, control OkBtn and property hint they are
  // form1_okbtn_hint, form1_OkBtn_hint and Form1_OkBtn_Hint.
  for (const std::string& id : {form + "_" + lower + "_" + property, form + "_" + name + "_" + property,
                                Capitalised(form) + "_" + name + "_" + Capitalised(property)}) {
    if (texts.Has(language, id)) return QString::fromStdString(texts.Get(language, id));
  }
  return {};
}

void TranslateCaptions(QWidget* window, const std::string& form, const TextStore& texts, int language) {
  // findChildren reaches every descendant of the window, not only its direct children.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    QString hint = CaptionText(texts, language, form, w->objectName(), "hint");
    if (!hint.isNull()) w->setToolTip(hint);
    QString text = CaptionText(texts, language, form, w->objectName());
    if (text.isNull()) continue;
    // Texts are applied only to buttons and labels; other widgets get only their tooltip.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(text);
      // The label is resized to fit the translated text.
      l->adjustSize();
    }
  }
}

void TranslateMenu(QMenu* menu, const std::string& form, const TextStore& texts, int language) {
  // Only the menu's own direct actions are visited.
  for (QAction* a : menu->actions()) {
    QString text = CaptionText(texts, language, form, a->objectName());
    if (!text.isNull()) a->setText(text);
    QString hint = CaptionText(texts, language, form, a->objectName(), "hint");
    if (!hint.isNull()) a->setToolTip(hint);
  }
}

}  // namespace mobrix::ui
