#pragma once
// The settings the certificate screen reads, gathered in one place from the loaded settings files.

#include "vehicle/model_rules.h"

#include <QString>
#include <QStringList>

namespace lm::intake
{

struct DoitSettings {
    int KirokuboVersion = 0;
    int QrLink = 0, WebCamLink = 0, ScannerLink = 0;
    bool UserVariantA = false, UserVariantB = false;
    int CarModelSearchMode = 0;
    QString BaseLocationList = QStringLiteral("NotFound");
    QStringList NoiseYearNames;
    QString RecallSearchUrl;
    int EHotekiMode = 1, EHotekiDefault = 0;
    QString KeyboardKind = QStringLiteral("PC-98");
    int AutoWeightCalc = 1;
    int CertReaderRequester = 3; // 0 user, 1 owner, 2 blank, 3 ask
    int CertReaderUseCodes = 2;  // 0 take the codes, 1 not, 2 ask
    int BaseLocationAuto = 0;    // 1: the base location follows the 使用者 address
    int HhcType = 0;
    QString OrderNoTitleLong = QStringLiteral("受注番号");
    int OrderNoDigits = 0;
    int LinkCpuKind = 0, LinkCpu = 0, LinkSearchKey = 0;
    QString LinkSystemName;
    int OrderNoWithoutLink = 0;
    bool JuryoTallyOn = false;
    QString QrToolPath;
    int ManryoCheckOn = 1;
    int ChassisAutoOff = 0;
    QString BmpDir;
};

// The values of the loaded settings (SYSINIT.ini, PRTINIT.ini, eHoteki.ini, the measurement settings, the
// registry's keyboard kind and the program's folders).
DoitSettings DoitSettings_Load();
// The QR or camera reader tool is at the path the settings give.
bool ReaderTool_Found(const DoitSettings& settings);

// The exhaust-regulation rows of the identification settings (SYSINIT.ini [排ｶﾞｽ関連付け]) as the model-code
// rules read them; a row without marks ("(none)") has none.
ExhaustRelation DoitExhaustRelation();

} // namespace lm::intake
