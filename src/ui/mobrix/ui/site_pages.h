// The Internet menu: the site's pages of the texts "webpageurl",
// "forumurl" and "bestscoresurl", at the addresses the settings give or
// else the language file's. The program shows them in its web lobby; a
// build without one hands them to the desktop's browser.
#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

#include "mobrix/online/online_settings.h"
#include "mobrix/ui/main_controls.h"
#include "mobrix/ui/ui_texts.h"

namespace mobrix::ui {

class SitePages : public QObject {
  Q_OBJECT
 public:
  // Enables the Internet button and its page entries.
  SitePages(MainControls& controls, TextLookup text, const OnlineSettings& settings, QObject* parent = nullptr);

  // Where a page is shown; the desktop's browser until the program sets it.
  std::function<void(const QUrl&)> show;

  // The address of a page text ("webpageurl", "registerURL", ...).
  QUrl Address(const char* textId) const;
  void Open(const QUrl& url);

 private:
  TextLookup text_;
  const OnlineSettings& settings_;
};

// Opens `url` in the desktop's browser; false when there is none.
bool OpenInDesktopBrowser(const QUrl& url);

}  // namespace mobrix::ui
