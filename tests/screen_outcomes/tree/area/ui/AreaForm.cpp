/*
 * AreaForm's click applies what Area_Click answers, while SilentForm's click only builds a string.
 */
#include "area/ui/AreaForm.h"
namespace lm
{
void AreaForm::SSCommand1_Click(int index)
{
    applyOutcome(Area_Click(index));
}

void SilentForm::SSCommand1_Click(int index)
{
    const QString said = "applyOutcome(x)";
}
} // namespace lm
