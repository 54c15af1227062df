/*
 * Gathers into one plain value the loaded settings that apply to one sheet, the sheet's traits
 * serving as indexes into the per-sheet tables.
 */
#include "forms/ocr/ocr_settings.h"

#include "forms/ocr/ocr_traits.h"
#include "settings/key_values.h"
#include "settings/sysinit_settings.h"

namespace lm::forms
{

OcrSettings OcrSettings::current(const OcrSheetTraits& sheet)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& s = settings::sysIni();
    OcrSettings c;
    // The traits' table indexes must be zero or more and within their tables: the cast would turn
    // -1 into a huge index.
    c.ocr = p.OcrPrtSet[size_t(sheet.ocrSet)];
    c.edition2019 = p.cond4.I[settings::prtinit::c4::kLightOcr2019];
    c.remark = p.OcrRemarkExaminee[size_t(sheet.noteSheet)][0];
    c.examinee = p.OcrRemarkExaminee[size_t(sheet.noteSheet)][1];
    c.company = p.OcrCompany;
    c.examineeName = p.ExamineeName;
    c.examineeAddress = p.ExamineeAddress;
    // A negative preset number means the sheet has no preset for that box, which then starts
    // empty.
    c.certUpper = sheet.certUpperPreset >= 0 ? p.OcrCertPresets.value(sheet.certUpperPreset) : QString();
    c.certLower = sheet.certLowerPreset >= 0 ? p.OcrCertPresets.value(sheet.certLowerPreset) : QString();
    // The blank pattern stands in only when the entry is missing; a stored empty code is kept as
    // it is.
    c.workshopCode = p.cond2.S.value(settings::prtinit::c2::kWorkshopCode, QStringLiteral("  -     "));
    c.chukoShinkiPrint = p.cond1Int(settings::prtinit::c1::kUsedNewPrint);
    // 本拠地 is the list of base locations the intake offers; the sheet starts from its first one.
    const QString base = s.JibaiBase == QStringLiteral("NotFound") ? QString() : s.JibaiBase;
    // Entries are separated by colons, so "A : B" gives "A"; for other sets the base location
    // stays empty.
    if (sheet.ocrSet == 0)
        c.baseLocation = base.section(u':', 0, 0).trimmed();
    c.printFont = s.PrintFont;
    c.printerName = settings::printerNameInUse();
    c.paperOfsX = p.FormPos[size_t(sheet.formPosX)];
    c.paperOfsY = p.FormPos[size_t(sheet.formPosY)];
    return c;
}

} // namespace lm::forms
