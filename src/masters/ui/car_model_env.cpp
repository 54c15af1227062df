// The settings and services of the car-model master as the program gives them: the side-slip limits and
// the tester set-up of the measurement settings, the record-book edition, the exhaust relation, the code
// lists and the regulation choice as dialogs.

#include "masters/ui/car_model_env.h"

#include "base/ext_process.h"
#include "lmstool/code_list.h"
#include "lmstool/exhaust_choice.h"
#include "lmstool/ui/RegulationChoiceDialog.h"
#include "lmstool/ui/code_field.h"
#include "settings/mesinit_settings.h"
#include "settings/prtinit_settings.h"

namespace lm::masters
{

CmEnv CmEnv_Program(const CodeListPorts& lists)
{
    CmEnv env;
    const settings::MesIniSettings& m = settings::mesIni();
    env.SideSlipLimit = m.SideSlipStd;
    env.HeadlampOneSide = m.TwoWheelSingleLamp;
    env.BrakeUnitCount = m.BrakeTesters;
    env.KirokuboVersion = settings::prtIni().KirokuboVersion();
    env.relation = ExhaustRelation_Loaded();
    env.codeList = [&lists](int, const QString& title, const QString& kind, int code,
                            const QVector<QVariant>& filters) -> std::optional<CmEnv::CodePick> {
        if (!CodeField_Select(lists, 0, 0, title, kind, code, nullptr, filters))
            return std::nullopt;
        const CodeSelection& sel = codeSelection();
        return CmEnv::CodePick{sel.SelText2, sel.SelName};
    };
    env.regulationChoice = [](const QString& model, const QString& fuel) {
        CmEnv::RegulationPick pick;
        int flag = 0;
        QString chosenFuel;
        pick.chosen = CodeList_Show2(model, fuel, pick.exhaust, flag, &chosenFuel);
        pick.electric = flag != 0;
        pick.fuel = chosenFuel.isEmpty() ? QStringLiteral("00009") : chosenFuel;
        return pick;
    };
    env.wait = [](double seconds) { WaitSeconds(float(seconds)); };
    return env;
}

} // namespace lm::masters
