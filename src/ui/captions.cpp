#include "mobrix/ui/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace mobrix::ui {

QString CaptionText(const TextStore& texts, int language, const std::string& form, const QString& control) {
  if (control.isEmpty()) return {};
  std::string name = control.toStdString();
  std::string lower = control.toLower().toStdString();
  std::string capitalForm = form;
  if (!capitalForm.empty()) capitalForm[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(form[0])));
  for (const std::string& id : {form + "_" + lower + "_caption", form + "_" + name + "_caption",
                                capitalForm + "_" + name + "_Caption"}) {
    if (texts.Has(language, id)) return QString::fromStdString(texts.Get(language, id));
  }
  return {};
}

void TranslateCaptions(QWidget* window, const std::string& form, const TextStore& texts, int language) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    QString text = CaptionText(texts, language, form, w->objectName());
    if (text.isNull()) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(text);
      l->adjustSize();
    }
  }
}

void TranslateMenu(QMenu* menu, const std::string& form, const TextStore& texts, int language) {
  for (QAction* a : menu->actions()) {
    QString text = CaptionText(texts, language, form, a->objectName());
    if (!text.isNull()) a->setText(text);
  }
}

}  // namespace mobrix::ui
