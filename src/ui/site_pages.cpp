/*
 * Wires the Internet menu's page entries and the communication button to web pages opened in the
 * desktop browser. Each entry's address comes from the online settings, falling back to a text
 * looked up by the entry's text id. Controls are taken off the lists of unavailable controls
 * before they are enabled. The show hook can be replaced to intercept opening.
 */
#include "mobrix/ui/site_pages.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <algorithm>

namespace mobrix::ui {

namespace {

// The menu entries and the texts of their addresses.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"mnuwebpage", "webpageurl"}, {"mnuforum", "forumurl"}, {"mnubestscores", "bestscoresurl"}};

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // Removes every occurrence of the item, not just the first.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

SitePages::SitePages(MainControls& c, TextLookup text, const OnlineSettings& settings, QObject* parent)
    : QObject(parent), text_(std::move(text)), settings_(settings) {
  show = [](const QUrl& url) { OpenInDesktopBrowser(url); };
  // The button is taken off the unavailable list so later passes over that list do not disable it
  // again.
  Erase<QWidget>(c.unavailable, c.commbtn);
  c.commbtn->setEnabled(true);
  for (const auto& [entry, textId] : kPages) {
    QAction* action = c.internetMenu->findChild<QAction*>(QString::fromLatin1(entry));
    // Entries missing from the menu are skipped; the others still get wired.
    if (!action) continue;
    Erase(c.unavailableActions, action);
    action->setEnabled(true);
    // The address is looked up on each trigger, not when the menu is built, so later changes to
    // the settings take effect.
    connect(action, &QAction::triggered, this, [this, id = textId] { Open(Address(id)); });
  }
}

QUrl SitePages::Address(const char* textId) const {
  const QString id = QString::fromLatin1(textId);
  // fromUserInput accepts addresses typed without a scheme, such as a bare host name.
  return QUrl::fromUserInput(settings_.PageUrl(id, text_(textId)));
}

void SitePages::Open(const QUrl& url) {
  // An invalid address, or a cleared show hook, makes opening do nothing.
  if (url.isValid() && show) show(url);
}

bool OpenInDesktopBrowser(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace mobrix::ui
