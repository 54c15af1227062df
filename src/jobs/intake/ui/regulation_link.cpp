/*
 * Puts the question to the exhaust-regulation dialog and packs its answer and out-parameters into
 * one RegulationChoice, any nonzero flag becoming kw.
 */
#include "jobs/intake/ui/regulation_link.h"

#include "lmstool/ui/RegulationChoiceDialog.h"

namespace lm::intake
{

RegulationChoice RegulationChoice_Ask(const QString& model, const QString& fuelCode)
{
    RegulationChoice c;
    int flag = 0;
    c.chosen = CodeList_Show2(model, fuelCode, c.engineKind, flag, &c.fuelCode);
    c.kw = flag != 0;
    return c;
}

} // namespace lm::intake
