#pragma once
// Every screen of the program by its own identity. The menus, the screens that open one another and the
// registry name a screen by its id; its form name (the screen's object name, what the messages show)
// comes from the id, so that a misspelt screen cannot be asked for.

#include <QString>
#include <array>
#include <optional>

namespace lm
{

enum class ScreenId {
    ProgressForm,
    IndexPrtForm,
    SelectJobPanel,
    VersionForm,
    DoitForm,
    SoubiForm,
    SeibiForm,
    KirokuboNewForm,
    KirokuboForm,
    HotekiForm,
    HtkReportForm,
    DaichoForm,
    eHotekiCheckForm,
    ReserveMainForm,
    ScheduleForm,
    ReserveListForm,
    ReserveForm,
    HolidaySetForm,
    CalendarForm,
    DMPrtForm,
    MailIniForm,
    MitsumoriForm,
    MitsumoriSetForm,
    MitsumoriDelForm,
    PwdSettingForm,
    BSMstForm,
    BuhinDefForm,
    BuhinTermForm,
    SetMstForm,
    CarMstForm,
    NameCorrectForm,
    OtherMstForm,
    UserMstForm,
    AdrMstForm,
    SKRMainForm,
    AfterMenteForm,
    SKRMst1Form,
    SKRMst2Form,
    SKR7y0Form1,
    SKR7y0Form2,
    AftMent7y0Form1,
    AftMent7y0Form2,
    MeasIniForm1,
    MeasIniForm2,
    CodeDefForm,
    SysIniForm,
    PrtIniForm1,
    PrtIniForm1A,
    PrtIniForm1B,
    PrtIniForm1C,
    PrtIniForm2,
    SijiprtForm,
    ReportForm,
    KarteForm,
    ApointForm,
    SokkeyForm,
    ResultForm,
    OCRPaperSelForm,
    OCRForm1,
    OCRForm3_2005,
    OCRForm3S,
    OCRFormK1_2009,
    OCRFormK2_2009,
    OCRFormK2S_2009,
    OCRFormK3_2009,
    IninPrtForm,
    JuryoForm,
    HokprtForm,
    HokListForm,
    SonpoMstForm,
};

inline constexpr int kScreenIdCount = int(ScreenId::SonpoMstForm) + 1;

// Every screen id, in the order of the enumeration.
const std::array<ScreenId, kScreenIdCount>& ScreenId_All();
// The screen's form name ("KirokuboNewForm").
QString ScreenId_Name(ScreenId id);
// The id of a form name, or nothing for a name that is no screen of the program.
std::optional<ScreenId> ScreenId_Of(const QString& formName);

} // namespace lm
