#pragma once
// The result display as plain values: every label of the result picture (caption, colours, visibility,
// position), the item table that says how each value may be corrected, the verdict pairs of the seven
// item groups and the settings a judgement reads. The judgement routines work on these values only, so
// they are tested without widgets; the result screen and the vehicle chart bind them to their labels.

#include "settings/mesinit_settings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::measure
{

// Colours as 0x00BBGGRR values.
inline constexpr uint32_t ColBlack = 0x000000;
inline constexpr uint32_t ColWhite = 0xFFFFFF;
inline constexpr uint32_t ColPass = 0x008000;
inline constexpr uint32_t ColFail = 0x0000FF;
inline constexpr uint32_t ColOwnFail = 0x0080FF;
inline constexpr uint32_t ColNote = 0xFF0000;

// One label of the display. left/top < 0: where the screen's position table places it.
struct ResultLabel {
    QString caption;
    uint32_t foreColor = ColBlack;
    uint32_t backColor = ColWhite;
    bool opaque = false;
    bool visible = true;
    int left = -1, top = -1; // twips
    QString tag;             // code text of a chosen direction
};

struct ResultView {
    std::array<ResultLabel, 91> Label1; // values 0-71, lock marks 72-81, screen marks 82-90
    std::array<ResultLabel, 2> Label2;  // headlight method captions
    std::array<ResultLabel, 26> Label3; // brake units
    struct {
        QString text;
        bool visible = false;
    } imText0; // the running-test text

    QString& cap(int i) { return Label1[size_t(i)].caption; }
    const QString& cap(int i) const { return Label1[size_t(i)].caption; }
    uint32_t& fore(int i) { return Label1[size_t(i)].foreColor; }
    // Caption and colour at once.
    void set(int i, const QString& caption, uint32_t colour)
    {
        Label1[size_t(i)].caption = caption;
        Label1[size_t(i)].foreColor = colour;
    }
};

// How a value label may be corrected: 0 not, 1 in the number box, 2 chosen from a code list.
struct ResultItem {
    int16_t EditKind = 0;
    QString NumFormat;
    QString ChoiceClass;
    QString ChoiceTitle;
};
using ResultItems = std::array<ResultItem, 72>;

// Verdict pairs: [0] safety standard, [1] in-house standard; two bits per sub-item, low bit pass.
using VerdictPair = std::array<int, 2>;
struct Verdicts {
    VerdictPair MainBrakeVerdicts{}, ParkingBrakeVerdicts{}, SeparateBrakeVerdicts{};
    VerdictPair HeadlightVerdicts{}, SideSlipVerdicts{}, SpeedometerVerdicts{}, ExhaustVerdicts{};
};

// The settings the judgement reads besides the line's criteria (SYSINIT, PRTINIT and the screen's mode).
struct ResultOptions {
    int OwnCriteriaJudge = 0;
    int InputMode = 0; // 1: the vehicle chart's history view
    int HumanErrorGuard = 1;
    int HhcType = 0;
    int LineCpuActive = 0;
    std::array<int, 2> TrailerTotalPrint{1, 0};
    int PrtNeedleSlash = 0;
    QString PrtDieselVisualText = QStringLiteral("良好");
    int PrtDippedMain = 0;
    QString PrtDippedMainText;
    int PrtDippedMainChubu = 0;
    QString PrtDippedMainText4;
    int PrtRunLamp4 = 0;
    QString PrtRunSubText4 = QStringLiteral("レ");
    int PrtRunLamp2 = 0;
    QString PrtRoadTestText;
    int PrtTrailerParking = 0;
    QString WetComment = QStringLiteral("W");
    QString OverScaleText = QStringLiteral("OS");
};
// The options as the loaded settings files give them, for a screen other than the chart's history view
// (whose caller sets InputMode 1).
ResultOptions ResultOptions_Current();

// The four colours of a section: all black in the chart's history view without judgement colours.
struct JudgeColours {
    uint32_t pass = ColPass, fail = ColFail, own = ColOwnFail, note = ColNote;
};
JudgeColours Judge_Colours(const ResultOptions& opt, const settings::MesIniSettings& mes);

// A caption as a number; nothing when it is empty or no number (such a value is not judged).
std::optional<double> Caption_Number(const QString& caption);
// A caption as a number, 0 when it is empty or no number.
double Caption_Lenient(const QString& caption);

// Repaints every non-empty value label 0-81 by its colour: safety fail white on red, in-house fail black
// on orange, a pass label loses an opaque back.
void Result_Restyle(ResultView& view);

} // namespace lm::measure
