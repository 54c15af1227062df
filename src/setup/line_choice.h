#pragma once
// Which inspection line a measurement settings screen edits. A shop with one line edits line ① with the
// settings in memory; with a second line the user is asked, and the chosen line's file is loaded into
// that line's settings (line ②'s into its own object, never over line ①'s).

#include <QString>

namespace lm::setup
{

// 0 for line ① (MESINIT.ini), 1 for line ② (MESINIT1.ini). With `LineDouble` 1 asks "検査ラインの確認"
// (はい line ①, いいえ line ②, いいえ the default) and loads the chosen line's file.
int MeasLine_Choose();

// The file name of a line: "MESINIT.ini" or "MESINIT1.ini".
QString MeasLine_File(int line);

// The settings folder of the line's files is another PC's (ﾗｲﾝCPU 5): the warning the screens show once
// they are filled, "計測に関する設定を変更する場合の注意事項".
void MeasLine_OtherPcWarning();

} // namespace lm::setup
