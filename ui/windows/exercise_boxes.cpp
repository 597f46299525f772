/*
 * Builds the two fixed boxes that both exercises share: praise with a yes/no offer of a further
 * task, and a critical retry box.
 */
#include "ui/windows/exercise_boxes.h"

namespace redox {

MessageBoxRequest rightAnswerBox() {
  return {QStringLiteral(" eine weitere Aufgabe ? "), QStringLiteral(" Prima ! Richtig !"),
          BoxIcon::None, BoxButtons::YesNo};
}

MessageBoxRequest wrongAnswerBox() {
  return {QStringLiteral(" Falsch "), QStringLiteral("noch ein Versuch"), BoxIcon::Critical,
          BoxButtons::Ok};
}

}  // namespace redox
