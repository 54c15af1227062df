#pragma once
// The measuring-key items of the completion inspection: the stored key word (which way each of the eight
// items was taken), their judgement against the manual-measurement criteria and the noise limits into
// the pass/fail word 合否 and the field colours, the speedometer error, and the noise-regulation period
// of a vehicle (shared with the result screen).

#include "settings/mesinit_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::measure
{

// ---- The key word --------------------------------------------------------------------------------

inline constexpr int kKeyItems = 8;
// Chosen value per item (0: nothing chosen), e.g. {3, 12, 48, 192, 512, 2048, 8192, 32768}.
using KeyChoices = std::array<int, kKeyItems>;

// The word as F検査 stores it: the sum of the chosen values as a signed 16-bit number (a sum of 32768 or
// more is stored as the sum minus 65536).
int32_t MeasureKey_Pack(const KeyChoices& choices);
// The chosen value of item i (0-7) in a stored word, 0 when none.
int MeasureKey_Choice(int32_t word, int item);

// ---- Colours of a judged field (0x00BBGGRR) --------------------------------------------------------

inline constexpr uint32_t kJudgeCyan = 0xFFFF00;
inline constexpr uint32_t kJudgeRed = 0x0000FF;
inline constexpr uint32_t kJudgeYellow = 0x00FFFF;
inline constexpr uint32_t kJudgeWhite = 0xFFFFFF;
inline constexpr uint32_t kJudgeBlack = 0x000000;
inline constexpr uint32_t kJudgeFace = 0xF0F0F0; // the button face of what is not judged or chosen

struct FieldColour {
    uint32_t back = kJudgeWhite;
    uint32_t fore = kJudgeBlack;
    bool operator==(const FieldColour&) const = default;
};

// ---- Keys_Judge ----------------------------------------------------------------------------------

// Index of the smoke reading fields among the screen's numeric fields.
inline constexpr int kFirstReading = 23;

struct KeysJudgeInput {
    KeyChoices choice{};
    std::array<double, 7> value{};        // numeric fields 0-6 (5: the smoke result)
    std::array<QString, 3> readingText{}; // the three smoke reading fields as shown ("" empty)
    bool opacity = false;                 // オパシ計測 1
    bool opacityVisual = false;           // オパシ視認 of the completion stage 1
    QString regulationYear;               // the car model's 騒音規制年度
    int proximityLimit = 0;               // 近接排気騒音基準値 (relative-value regulation)
    int noisePeriod = 0;                  // 0-9
    int noiseClass = 0;                   // 1-14, 0 none chosen
    int bodyKind = 0;                     // 1 trailer
    int engine = 0;                       // ・エンジン
    int opacityKind = 0;                  // オパシ車種
    int smokeVerdict = 0;                 // the verdict as the screen holds it before this judgement
};

struct KeysJudgeResult {
    bool judged = false; // false: no noise class and no relative regulation, nothing changed
    int32_t word = 0;    // 合否
    int smokeVerdict = 0;
    int smokeOwnVerdict = 0;
    std::array<double, 7> value{};                       // fields 0-6 after the judgement
    std::array<std::optional<FieldColour>, 26> colour{}; // by field index; nothing: left as it was
    std::array<std::optional<QString>, 3> readingFormat{};
    // Opacity: the later reading fields are not needed (disabled, value 0) from this one (23-25) on.
    int readingsClosedFrom = 0;
};

// True when the vehicle's noise limit comes from the car model.
bool Noise_IsRelative(const QString& regulationYear);

KeysJudgeResult Keys_Judge(const KeysJudgeInput& in, const settings::MesIniSettings& mes);

// ---- Speedometer error at an indicated 40 km/h -------------------------------------------------------

struct SpeedoJudgement {
    std::array<int, 2> verdict{0x300, 0x300}; // [0] safety, [1] in-house: 0x100 pass, 0x200 fail, 0x300 none
    FieldColour colour;
};
// error: the entered error, nothing when the field is empty; speedKind: 速度判定種別 of the vehicle.
SpeedoJudgement Speedo_Judge(std::optional<double> error, int speedKind, int ownCriteriaJudge,
                             const settings::MesIniSettings& mes);

// ---- Noise ---------------------------------------------------------------------------------------

// The regulation period (0-9) of a vehicle among the period captions: the caption of the model's year,
// the caption holding the first registration's era year, else the period whose start lies nearest
// (令和01 read as 平成31). 0 when nothing matches and for the relative-value regulation.
int NoisePeriod_Select(const QString& regulationYear, const QDate& firstRegistration,
                       const QStringList& captions);

// A noise value that is the mean of two whole readings ends in 0 or 5: true when the shown text does
// not (an empty field asks nothing).
bool NoiseDecimal_Doubtful(const QString& shown);
// The shown text with its last character replaced: "0" for Yes, "5" for No.
QString NoiseDecimal_Fixed(const QString& shown, bool yes);

} // namespace lm::measure
