/*
 * Shows local help pages. HelpOpener first hands the file to the system and falls back to its own
 * HelpWindow, a text-browser dialog, when that fails. On Unix other than macOS the hand-off runs
 * xdg-open as a process and judges its exit; elsewhere it uses QDesktopServices::openUrl.
 */
#include "mobrix/ui/help_window.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QProcess>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace mobrix::ui {

HelpWindow::HelpWindow(const QString& file, const QString& title, qreal scale, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("helpwindow"));
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* column = new QVBoxLayout(this);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpbrowser"));
  browser_->setOpenExternalLinks(true);
  QFont text = browser_->font();
  // Fonts sized in pixels report a point size of -1 and keep their size; only fonts sized in
  // points are scaled.
  if (text.pointSizeF() > 0) text.setPointSizeF(text.pointSizeF() * scale);
  browser_->setFont(text);
  browser_->setSource(QUrl::fromLocalFile(file));
  column->addWidget(browser_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  column->addWidget(buttons);
  QSize size = QSize(640, 560) * scale;
  // The scaled 640 x 560 size is capped at 90% of the parent's screen; without a parent the scaled
  // size stands.
  if (const QScreen* shown = parent ? parent->screen() : nullptr)
    size = size.boundedTo(shown->availableGeometry().size() * 0.9);
  resize(size);
}

HelpOpener::HelpOpener(QWidget* parent) : QObject(parent), parent_(parent) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  command_ = QStringLiteral("xdg-open");
#endif
}

void HelpOpener::Open(const QString& file, const QString& title) {
  const QUrl url = QUrl::fromLocalFile(file);
  if (command_.isEmpty()) {
    if (!QDesktopServices::openUrl(url)) ShowOwnWindow(file, title);
    return;
  }
  // The command says by its exit code whether a browser took the page.
  auto* process = new QProcess(this);
  // A crash or a non-zero exit code opens the built-in window instead.
  connect(process, &QProcess::finished, this, [this, process, file, title](int code, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status != QProcess::NormalExit || code != 0) ShowOwnWindow(file, title);
  });
  connect(process, &QProcess::errorOccurred, this, [this, process, file, title](QProcess::ProcessError error) {
    // Only a failure to start is handled here; for other errors, cleanup and any fallback are left
    // to the finished handler.
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    ShowOwnWindow(file, title);
  });
  process->start(command_, {url.toString()});
}

void HelpOpener::ShowOwnWindow(const QString& file, const QString& title) {
  auto* window = new HelpWindow(file, title, scale_, parent_);
  window->show();
  window->raise();
}

}  // namespace mobrix::ui
