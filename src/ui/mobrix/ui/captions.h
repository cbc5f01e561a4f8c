// Captions of a window's controls in the interface language. A control's
// text id is formed from the window name, the control's name and the
// property: "form1_helpbtn_caption" (also found as "Form1_helpbtn_Caption")
// for its caption, "form1_suggbtn_hint" for its tooltip.
#pragma once

#include <QString>
#include <string>

#include "mobrix/engine/texts.h"

class QMenu;
class QWidget;

namespace mobrix::ui {

// The text of a control's caption, or an empty optional-like null QString
// when the language set has none.
QString CaptionText(const TextStore& texts, int language, const std::string& form, const QString& control,
                    const std::string& property = "caption");

// Every button, label and check box of `window` whose caption has a text;
// every control whose hint has a text gets it as tooltip.
void TranslateCaptions(QWidget* window, const std::string& form, const TextStore& texts, int language);
void TranslateMenu(QMenu* menu, const std::string& form, const TextStore& texts, int language);

}  // namespace mobrix::ui
