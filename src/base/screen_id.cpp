/*
 * Turns a screen id into its form name and back through one table indexed by the enumerator's
 * value. The name lookup reads the table directly, while the reverse lookup walks the ids and
 * compares the name of each, so both directions rest on the same strings. The table and the
 * enumeration must therefore change together, in the same order.
 */
#include "base/screen_id.h"

namespace lm
{

namespace
{

// The form names in the order of the enumeration.
constexpr std::array<const char16_t*, kScreenIdCount> kScreenNames{{
    u"ProgressForm",    u"IndexPrtForm",    u"SelectJobPanel",   u"VersionForm",      u"DoitForm",
    u"SoubiForm",       u"SeibiForm",       u"KirokuboNewForm",  u"KirokuboForm",     u"HotekiForm",
    u"HtkReportForm",   u"DaichoForm",      u"eHotekiCheckForm", u"ReserveMainForm",  u"ScheduleForm",
    u"ReserveListForm", u"ReserveForm",     u"HolidaySetForm",   u"CalendarForm",     u"DMPrtForm",
    u"MailIniForm",     u"MitsumoriForm",   u"MitsumoriSetForm", u"MitsumoriDelForm", u"PwdSettingForm",
    u"BSMstForm",       u"BuhinDefForm",    u"BuhinTermForm",    u"SetMstForm",       u"CarMstForm",
    u"NameCorrectForm", u"OtherMstForm",    u"UserMstForm",      u"AdrMstForm",       u"SKRMainForm",
    u"AfterMenteForm",  u"SKRMst1Form",     u"SKRMst2Form",      u"SKR7y0Form1",      u"SKR7y0Form2",
    u"AftMent7y0Form1", u"AftMent7y0Form2", u"MeasIniForm1",     u"MeasIniForm2",     u"CodeDefForm",
    u"SysIniForm",      u"PrtIniForm1",     u"PrtIniForm1A",     u"PrtIniForm1B",     u"PrtIniForm1C",
    u"PrtIniForm2",     u"SijiprtForm",     u"ReportForm",       u"KarteForm",        u"ApointForm",
    u"SokkeyForm",      u"ResultForm",      u"OCRPaperSelForm",  u"OCRForm1",         u"OCRForm3_2005",
    u"OCRForm3S",       u"OCRFormK1_2009",  u"OCRFormK2_2009",   u"OCRFormK2S_2009",  u"OCRFormK3_2009",
    u"IninPrtForm",     u"JuryoForm",       u"HokprtForm",       u"HokListForm",      u"SonpoMstForm",
}};

std::array<ScreenId, kScreenIdCount> allIds()
{
    // Counting up reaches every id because the enumerators carry no explicit values and so run
    // from 0 to kScreenIdCount - 1.
    std::array<ScreenId, kScreenIdCount> ids{};
    for (int i = 0; i < kScreenIdCount; ++i)
        ids[size_t(i)] = ScreenId(i);
    return ids;
}

} // namespace

const std::array<ScreenId, kScreenIdCount>& ScreenId_All()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::array<ScreenId, kScreenIdCount> ids = allIds();
    return ids;
}

QString ScreenId_Name(ScreenId id)
{
    // The id is the index, with no range check: SeibiForm is 6 and reads the seventh string.
    return QString::fromUtf16(kScreenNames[size_t(id)]);
}

std::optional<ScreenId> ScreenId_Of(const QString& formName)
{
    // The match is exact, case included.
    for (const ScreenId id : ScreenId_All())
        if (ScreenId_Name(id) == formName)
            return id;
    return std::nullopt;
}

} // namespace lm
