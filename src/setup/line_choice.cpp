/*
 * Settles which line's measurement settings are edited and loads them, so a screen must call
 * MeasLine_Choose before it fills its fields from the settings.
 */
#include "setup/line_choice.h"

#include "base/messages.h"
#include "settings/mesinit_settings.h"
#include "settings/mesinit_table.h"
#include "settings/sysinit_settings.h"

namespace lm::setup
{

int MeasLine_Choose()
{
    // Without a second line nothing is asked or read again; the settings in memory stay as they
    // are.
    if (settings::sysIni().LineDouble != 1)
        return 0;
    int buttons = 260; // Yes/No, No the default
    const QString crlf = QStringLiteral("\r\n");
    const int answer =
        Msg_Question(QStringLiteral("設定を確認及び変更を実施する検査ラインを選択して下さい。") + crlf +
                         QStringLiteral("検査ライン①なら『はい』をクリックして下さい。") + crlf +
                         QStringLiteral("検査ライン②なら『いいえ』をクリックして下さい。") + crlf,
                     QStringLiteral("検査ラインの確認"), buttons);
    // 6 is the Yes answer; any other answer selects line ②.
    if (answer == 6) {
        settings::MesIni_Read();
        return 0;
    }
    settings::MesIni_Read(MeasLine_File(1));
    return 1;
}

QString MeasLine_File(int line)
{
    return settings::MesIni_FileName(line);
}

void MeasLine_OtherPcWarning()
{
    Msg_Exclamation(QStringLiteral("この端末で表示された計測に関する設定を変更して登録すると\r\n") +
                        QStringLiteral("検査ラインと接続されている端末の設定が書き換わります｡"),
                    QStringLiteral("計測に関する設定を変更する場合の注意事項"));
}

} // namespace lm::setup
