#include "forms/ocr/ocr_legends.h"

#include <initializer_list>

namespace lm::forms
{
namespace
{

struct BoxLegend {
    ScreenId sheet;
    int box;
    const char16_t* codes;
};

// By sheet and box, the values of the box's printed code captions (the captions' tags write the same).
constexpr BoxLegend kLegends[] = {
    // Sheet no. 1 for registered vehicles.
    {ScreenId::OCRForm1, 0, u"1"},            // 業務種別, tens of "11 所有者変更記録"
    {ScreenId::OCRForm1, 1, u"123456789"},    // 業務種別, units
    {ScreenId::OCRForm1, 2, u"1234"},         // 手数料
    {ScreenId::OCRForm1, 5, u"12"},           // 種別
    {ScreenId::OCRForm1, 6, u"1234567"},      // 用途
    {ScreenId::OCRForm1, 7, u"12"},           // 標板
    {ScreenId::OCRForm1, 8, u"1234"},         // 標板
    {ScreenId::OCRForm1, 9, u"12345678"},     // 有効期間
    {ScreenId::OCRForm1, 11, u"123"},         // 備考欄
    {ScreenId::OCRForm1, 12, u"12"},          // 台帳
    {ScreenId::OCRForm1, 13, u"12"},          // 処理
    {ScreenId::OCRForm1, 14, u"1234"},        // 処理, second box
    {ScreenId::OCRForm1, 15, u"12345"},       // 例外
    {ScreenId::OCRForm1, 16, u"12345"},       // 制限解除
    {ScreenId::OCRForm1, 19, u"123"},         // 車台番号変更
    {ScreenId::OCRForm1, 20, u"1"},           // 所有権留保の解除
    {ScreenId::OCRForm1, 82, u"1"},           // 使用者欄: 所有者に同じ
    {ScreenId::OCRForm1, 103, u"1"},          // 住所: 所有者住所に同じ
    {ScreenId::OCRForm1, 140, u"1"},          // 使用の本拠の位置: 使用者住所に同じ
    {ScreenId::OCRForm1, 177, u"0123456789"}, // 車体の塗色
    {ScreenId::OCRForm1, 216, u"1235"},       // 証明書指示
    {ScreenId::OCRForm1, 217, u"12389"},      // 証明書指示
    {ScreenId::OCRForm1, 218, u"1"},          // 登録識別情報通知の希望
    // Sheet no. 3 for registered vehicles.
    {ScreenId::OCRForm3_2005, 0, u"1234568"}, // 業務種別
    {ScreenId::OCRForm3_2005, 1, u"1"},       // 手数料
    {ScreenId::OCRForm3_2005, 3, u"12"},      // 種別
    {ScreenId::OCRForm3_2005, 4, u"1234567"}, // 用途
    {ScreenId::OCRForm3_2005, 5, u"1"},       // 標板
    {ScreenId::OCRForm3_2005, 6, u"1234"},    // 標板
    {ScreenId::OCRForm3_2005, 7, u"1234"},    // 有効期間
    {ScreenId::OCRForm3_2005, 9, u"12389"},   // 証明書指示
    {ScreenId::OCRForm3_2005, 10, u"12"},     // 証明書
    {ScreenId::OCRForm3_2005, 11, u"1234"},   // 処理
    {ScreenId::OCRForm3_2005, 12, u"124"},    // 処理, second box
    {ScreenId::OCRForm3_2005, 13, u"1235"},   // 例外
    {ScreenId::OCRForm3_2005, 14, u"1345"},   // 制限解除
    // Special sheet no. 3.
    {ScreenId::OCRForm3S, 1, u"1"},      // 手数料
    {ScreenId::OCRForm3S, 2, u"1234"},   // 有効期間
    {ScreenId::OCRForm3S, 4, u"124"},    // 処理
    {ScreenId::OCRForm3S, 5, u"14"},     // 処理, second box
    {ScreenId::OCRForm3S, 6, u"123"},    // 例外
    {ScreenId::OCRForm3S, 7, u"145"},    // 制限解除
    {ScreenId::OCRForm3S, 41, u"12389"}, // 証明書指示
    // Light sheet no. 1.
    {ScreenId::OCRFormK1_2009, 0, u"145678"},       // 業務種別
    {ScreenId::OCRFormK1_2009, 1, u"1"},            // 車両提示
    {ScreenId::OCRFormK1_2009, 2, u"1"},            // 手数料
    {ScreenId::OCRFormK1_2009, 4, u"123"},          // 用途1
    {ScreenId::OCRFormK1_2009, 5, u"1234"},         // 用途2
    {ScreenId::OCRFormK1_2009, 6, u"12"},           // 標板1
    {ScreenId::OCRFormK1_2009, 7, u"1234"},         // 標板2
    {ScreenId::OCRFormK1_2009, 8, u"1"},            // 備考欄
    {ScreenId::OCRFormK1_2009, 9, u"12"},           // 処理, first box
    {ScreenId::OCRFormK1_2009, 10, u"12345"},       // 処理, second box
    {ScreenId::OCRFormK1_2009, 13, u"12"},          // 証明書指示, right box
    {ScreenId::OCRFormK1_2009, 14, u"1"},           // 車両番号: 小板
    {ScreenId::OCRFormK1_2009, 15, u"12"},          // 車台番号変更
    {ScreenId::OCRFormK1_2009, 27, u"1"},           // 所有者コード
    {ScreenId::OCRFormK1_2009, 84, u"123"},         // 証明書指示, left box
    {ScreenId::OCRFormK1_2009, 90, u"1"},           // 所有者氏名: 使用者に同じ
    {ScreenId::OCRFormK1_2009, 111, u"1"},          // 所有者住所: 使用者住所に同じ
    {ScreenId::OCRFormK1_2009, 150, u"1"},          // 使用の本拠の位置: 使用者住所に同じ
    {ScreenId::OCRFormK1_2009, 187, u"0123456789"}, // 車体の塗色
    {ScreenId::OCRFormK1_2009, 207, u"2"},          // 走行距離計表示値: mile
    // Light sheet no. 2.
    {ScreenId::OCRFormK2_2009, 0, u"45"},         // 業務種別
    {ScreenId::OCRFormK2_2009, 1, u"1"},          // 手数料
    {ScreenId::OCRFormK2_2009, 4, u"1"},          // 備考欄
    {ScreenId::OCRFormK2_2009, 5, u"123"},        // 用途1
    {ScreenId::OCRFormK2_2009, 6, u"1234"},       // 用途2
    {ScreenId::OCRFormK2_2009, 7, u"1"},          // 標板1
    {ScreenId::OCRFormK2_2009, 8, u"1234"},       // 標板2
    {ScreenId::OCRFormK2_2009, 9, u"12"},         // 処理, first box
    {ScreenId::OCRFormK2_2009, 10, u"125"},       // 処理, second box
    {ScreenId::OCRFormK2_2009, 13, u"12"},        // 車台番号変更
    {ScreenId::OCRFormK2_2009, 14, u"1"},         // 車両番号: 小板
    {ScreenId::OCRFormK2_2009, 21, u"1234"},      // 型式
    {ScreenId::OCRFormK2_2009, 22, u"12"},        // 原動機の型式
    {ScreenId::OCRFormK2_2009, 23, u"19"},        // 燃料の種類, tens of 11-16 and 99
    {ScreenId::OCRFormK2_2009, 24, u"123456789"}, // 燃料の種類, units
    {ScreenId::OCRFormK2_2009, 25, u"3"},         // 証明書指示
    {ScreenId::OCRFormK2_2009, 76, u"123"},       // その他検査事項等コード
    {ScreenId::OCRFormK2_2009, 122, u"2"},        // 走行距離計表示値: mile
    {ScreenId::OCRFormK2_2009, 123, u"123"},      // 改造自動車
    // Light sheet no. 3.
    {ScreenId::OCRFormK3_2009, 0, u"23679"}, // 業務種別
    {ScreenId::OCRFormK3_2009, 1, u"1"},     // 車両提示
    {ScreenId::OCRFormK3_2009, 2, u"1"},     // 手数料
    {ScreenId::OCRFormK3_2009, 3, u"1"},     // 再交付
    {ScreenId::OCRFormK3_2009, 4, u"12"},    // 証明書
    {ScreenId::OCRFormK3_2009, 5, u"123"},   // 用途1
    {ScreenId::OCRFormK3_2009, 6, u"1234"},  // 用途2
    {ScreenId::OCRFormK3_2009, 7, u"1"},     // 標板1
    {ScreenId::OCRFormK3_2009, 8, u"1234"},  // 標板2
    {ScreenId::OCRFormK3_2009, 9, u"12"},    // 処理, first box
    {ScreenId::OCRFormK3_2009, 10, u"1245"}, // 処理, second box
    {ScreenId::OCRFormK3_2009, 13, u"1"},    // 自動車登録番号: 小板
    {ScreenId::OCRFormK3_2009, 14, u"123"},  // 証明書指示
    {ScreenId::OCRFormK3_2009, 47, u"2"},    // 走行距離計表示値: mile
    // Light special sheet no. 2.
    {ScreenId::OCRFormK2S_2009, 1, u"1"},   // 車両提示
    {ScreenId::OCRFormK2S_2009, 2, u"1"},   // 手数料
    {ScreenId::OCRFormK2S_2009, 3, u"12"},  // 処理, first box
    {ScreenId::OCRFormK2S_2009, 4, u"145"}, // 処理, second box
    {ScreenId::OCRFormK2S_2009, 7, u"1"},   // 自動車登録番号: 小板
    {ScreenId::OCRFormK2S_2009, 8, u"123"}, // 証明書指示
    {ScreenId::OCRFormK2S_2009, 40, u"2"},  // 走行距離計表示値: mile
};

struct FieldBoxes {
    ScreenId sheet;
    int first, last;
    const char16_t* takes = u"0123456789";
};

// By sheet, the runs of boxes without a legend whose printed field is a number or a code of digits (or, for
// 番号指示 of sheet no. 1, the bar its caption "二輪は [－]" asks of a two-wheeler): a
// count (補助シート, シート順位), a date (元号 and 年月日), a 丁目, the distance unit, and the codes the
// bureau gives in digits (住所コード, 所有者コード, 販売店コード, 装置名等コード, 検査事項等コード,
// 形状コード, 車名コード, 改造内容, 改造通知番号, 第号, 出張, NOx, NOx･PM, 例外, 制限解除, 流通確認,
// 定期点検, 受検形態). A field that may hold letters (a serial or chassis number, 職権打刻位置, the
// identification information) is not among them.
constexpr FieldBoxes kFieldBoxes[] = {
    {ScreenId::OCRForm1, 3, 3},       // 補助シート
    {ScreenId::OCRForm1, 4, 4, u"-"}, // 番号指示, "二輪は [－]"
    {ScreenId::OCRForm1, 10, 10},     // 出張
    {ScreenId::OCRForm1, 17, 18},     // NOx, NOx･PM
    {ScreenId::OCRForm1, 41, 54},     // 所有者住所コード, 丁目
    {ScreenId::OCRForm1, 77, 81},     // 所有者コード
    {ScreenId::OCRForm1, 104, 117},   // 使用者住所コード, 丁目
    {ScreenId::OCRForm1, 141, 154},   // 使用本拠住所コード, 丁目
    {ScreenId::OCRForm1, 178, 215}, // 輸入車製作元号, 年月日, 走行距離?, 定期点検, 受検形態, 装置名等コード
    {ScreenId::OCRForm3_2005, 2, 2}, // 種別
    {ScreenId::OCRForm3_2005, 8, 8}, // 出張
    {ScreenId::OCRForm3_2005, 15, 47}, // NOx, NOx･PM, 定期点検, 受検形態, 装置名等コード, 走行距離?
    {ScreenId::OCRForm3S, 3, 3}, // 出張
    {ScreenId::OCRForm3S, 8, 40}, // NOx, NOx･PM, 定期点検, 受検形態, 装置名等コード, 走行距離?
    {ScreenId::OCRFormK1_2009, 3, 3},     // 補助シート
    {ScreenId::OCRFormK1_2009, 11, 12},   // 例外, 制限解除
    {ScreenId::OCRFormK1_2009, 16, 26},   // 流通確認, 販売店コード, 所有者コード
    {ScreenId::OCRFormK1_2009, 48, 61},   // 使用者住所コード, 丁目
    {ScreenId::OCRFormK1_2009, 112, 125}, // 所有者住所コード, 丁目
    {ScreenId::OCRFormK1_2009, 151, 164}, // 使用本拠住所コード, 丁目
    {ScreenId::OCRFormK1_2009, 200, 206}, // 車製作元号, 年月日
    {ScreenId::OCRFormK1_2009, 215, 244}, // 定期点検, 受検形態, 装置名等コード
    {ScreenId::OCRFormK2_2009, 2, 3},     // 補助シート, シート順位
    {ScreenId::OCRFormK2_2009, 11, 12},   // 例外, 制限解除
    {ScreenId::OCRFormK2_2009, 15, 20},   // 形状コード, 車名コード
    {ScreenId::OCRFormK2_2009, 77, 121}, // 検査事項等コード, 定期点検, 受検形態, 装置名等コード
    {ScreenId::OCRFormK2_2009, 124, 125}, // 改造通知番号
    {ScreenId::OCRFormK2_2009, 130, 156}, // 第号, 改造通知元号, 年月日, 改造内容
    {ScreenId::OCRFormK3_2009, 11, 12},   // 例外, 制限解除
    {ScreenId::OCRFormK3_2009, 17, 46},   // 定期点検, 受検形態, 装置名等コード
    {ScreenId::OCRFormK2S_2009, 5, 6},    // 例外, 制限解除
    {ScreenId::OCRFormK2S_2009, 10, 39},  // 定期点検, 受検形態, 装置名等コード
};

struct PairLegend {
    ScreenId sheet;
    int tens;
    const char16_t* field;
    std::initializer_list<int> codes;
};

// By sheet, the two-box codes and their whole legends (the captions' tags write the same codes).
const PairLegend kPairs[] = {
    {ScreenId::OCRForm1, 0, u"業務種別", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
    {ScreenId::OCRFormK2_2009, 23, u"燃料の種類", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 99}},
};

} // namespace

OcrCodePair OcrBox_CodePair(ScreenId sheet, int box)
{
    for (const PairLegend& p : kPairs)
        if (p.sheet == sheet && (box == p.tens || box == p.tens + 1))
            return {QString::fromUtf16(p.field), p.tens, QVector<int>(p.codes.begin(), p.codes.end())};
    return {};
}

QString OcrBox_Legend(ScreenId sheet, int box)
{
    for (const BoxLegend& l : kLegends)
        if (l.sheet == sheet && l.box == box)
            return QString::fromUtf16(l.codes);
    return QString();
}

QString OcrBox_FieldTakes(ScreenId sheet, int box)
{
    if (!OcrBox_Legend(sheet, box).isNull())
        return QString();
    for (const FieldBoxes& d : kFieldBoxes)
        if (d.sheet == sheet && box >= d.first && box <= d.last)
            return QString::fromUtf16(d.takes);
    return QString();
}

} // namespace lm::forms
