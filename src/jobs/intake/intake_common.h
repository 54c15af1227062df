#pragma once
// Small values the intake's checks and fills share: the buttons of their questions, the positions of the
// settings keys they read, and the reception dates as the visit counter reads them.

#include <QDateTime>
#include <array>

namespace lm::intake
{

// Question buttons: Yes and No, and No as the default button.
inline constexpr int QuestionYesNo = 4;
inline constexpr int QuestionSecondDefault = 256;

// SYSINIT.ini [動作条件] keys read by position in the key list.
inline constexpr int KeyCarModelResearch = 75; // 車種マスター再検索
inline constexpr int KeyReaderIntakeUse = 87;  // 車検証読取ツール入庫情報の使用
inline constexpr int KeyYotoNoneMissing = 89;  // 用途「該当なし」未入力扱い
inline constexpr int KeyChassisAutoOff = 104;  // 車台番号自動反映無効化
// PRTINIT.ini [印字条件1] 更新前検査証有効期間超過チェック.
inline constexpr int KeyExpiryCheck = 111;

// The reception dates (0 the latest, 1 to 5 the visit slots) as serials.
std::array<double, 6> ReceptionSerials(const std::array<QDateTime, 6>& dates);

} // namespace lm::intake
