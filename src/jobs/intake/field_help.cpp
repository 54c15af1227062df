/*
 * Looks up, by field index, the help lines shown on focus and the colours a field rests in
 * afterwards. The functions depend only on their arguments and fixed tables, so they keep no state
 * and can be called in any order. Facts about the shop and the vehicle arrive in a HelpContext,
 * from which keyboardHint and commonNameExample supply the variable parts of a sentence. An index
 * without a case of its own gets an empty HelpLines or the function's fallback.
 */
#include "jobs/intake/field_help.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "vehicle/value_formats.h"

namespace lm
{

namespace
{

const QString ListHelp = QStringLiteral("変更する場合はマウスでクリックして下さい｡ リストが表示されます｡");
const QString TextHelp = QStringLiteral(
    "文字データを入力して下さい｡ ひらがな･カタカナ･漢字･数字･アルファベット･記号を入力できます｡");
const QString EraHelp = QStringLiteral("年号はＨキーが平成､Ｓキーが昭和です｡ ");
const QString CalendarHelp = QStringLiteral(
    "空白キーでカレンダーを表示できます｡ カレンダーを非表示にするにはＥＳＣキーを押して下さい｡");

QString wide(const QString& text)
{
    return vb::StrConv(text, vb::vbWide);
}

// Example of the common-name help by the maker's name in the shop's own company name.
QString commonNameExample(const QStringList& companyLines)
{
    // The lines are joined with nothing between them, so a maker's name that runs from one line
    // into the next is still found. Each is widened first because the table below spells its words
    // in full width.
    QString joined;
    for (const QString& line : companyLines)
        joined += wide(line);
    // A colon separates alternative words for one row, and the order of the rows is their
    // priority. Company lines holding both ホンダ and 日産 get the 日産 example, since that row comes
    // first. Each example starts with a space because it is appended straight to a finished
    // sentence.
    static const struct {
        const char* words;
        const char* example;
    } examples[] = {
        {"トヨペット:トヨタ", " 例えばクラウンとかランドクルーザーのようにです｡"},
        {"レクサス", " 例えばＧＳ４５０ｈとかＩＳ３５０のようにです｡"},
        {"日産", " 例えばグロリアとかスカイラインのようにです｡"},
        {"ダイハツ", " 例えばアルティスとかミラのようにです｡"},
        {"スバル", " 例えばレガシィとかインプレッサのようにです｡"},
        {"ホンダ", " 例えばアコードとかシビックのようにです｡"},
        {"マツダ", " 例えばアテンザとかプレマシーのようにです｡"},
        {"三菱", " 例えばデボネアとかパジェロのようにです｡"},
        {"スズキ", " 例えばアルトとかワゴンＲのようにです｡"},
        {"いすゞ", " 例えばエルフとかフォワードのようにです｡"},
        {"日野", " 例えばレンジャーとかデュトロのようにです｡"},
    };
    for (const auto& e : examples) {
        for (const QString& word : QString::fromUtf8(e.words).split(u':')) {
            if (joined.contains(word))
                return QString::fromUtf8(e.example);
        }
    }
    // Also the answer for an empty list of company lines.
    return QStringLiteral(" 例えばカローラとかサニーのようにです｡");
}

} // namespace

// The comparison is exact and case-sensitive, so "dos/v" or an empty value gets the manual's
// wording. ComboBox_Help keeps its own full-width wording of the same keys, so a change of keys
// has to be made in both.
QString keyboardHint(const QString& keyboardKind)
{
    if (keyboardKind == QLatin1String("PC-98"))
        return QStringLiteral("CTRLキーを押しながらXFERキーで切り替えます｡");
    if (keyboardKind == QLatin1String("DOS/V"))
        return QStringLiteral("半角/全角キーまたはALTキーを押しながら半角/全角キーで切り替えます｡");
    return QStringLiteral("パソコン付属のマニュアル表記に従って下さい｡");
}

HelpLines imText1_Help(int index, const HelpContext& ctx)
{
    switch (index) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 12:
        return {ListHelp, {}};
    case 1:
        return {QStringLiteral("ナンバープレートの分類番号を入力して下さい｡ "
                               "分類番号が無い場合はENTERキーを押して下さい｡"),
                {}};
    case 2:
        return {QStringLiteral("ナンバープレートのかな文字を入力して下さい｡ "
                               "駐留軍人軍属私有車両のアルファベットも入力できます｡"),
                {}};
    case 3:
        return {QStringLiteral("ナンバープレートの一連指定番号を入力して下さい｡ "
                               "４桁未満でも頭に０を入力する必要はありません｡"),
                {}};
    case 9:
    case 10:
    case 11:
    case 14:
    case 16:
    case 17:
    case 19:
        return {TextHelp, QStringLiteral("日本語入力のON/OFFは") + keyboardHint(ctx.keyboardKind)};
    case 13:
        return {QStringLiteral(
                    "型式指定番号を入力して下さい｡ 不明な場合は何も入力せずにENTERキーを押して下さい｡"),
                QStringLiteral("９００００台の型式指定番号はシステム管理コードです｡ "
                               "記録簿や指示書には印字されません｡")};
    case 15:
    case 18:
        return {QStringLiteral("頭の０を省略せずに住所コードまたは所有者コード(５桁)を入力して下さい｡"),
                QStringLiteral("住所コードは新旧どちらも入力できますが"
                               "該当する住所データが登録されていない場合もあります｡")};
    case 20:
        return {QStringLiteral("車検証に記載されている通りに総排気量を入力して下さい｡"),
                QStringLiteral("ロータリーエンジンの場合は６５３ｘ２のように入力します｡ "
                               "ローター数の記号はｘの他にＸと＊が使えます｡")};
    case 21:
        return {QStringLiteral("類別区分番号を入力して下さい｡ 頭の０は省略できます｡"), {}};
    // The cases above cover 0 to 21, so only an index outside that range gets two empty lines.
    default:
        return {};
    }
}

HelpLines imText2_Help(int index, const HelpContext& ctx)
{
    switch (index) {
    case 0: {
        // Stays empty without a linked system, and the sentence then starts at the caption: with
        // 受注番号 it reads 受注番号を入力して下さい｡. The prefix ends in の so that the caption can follow
        // directly.
        QString line;
        if (ctx.linkCpuKind != 0)
            line = wide(Compact(ctx.linkSystemName)) + QStringLiteral("からルメスタシステムへ取り込む車両の");
        return {line + wide(ctx.orderNoTitleLong) + QStringLiteral("を入力して下さい｡"), {}};
    }
    case 1:
    case 2:
        return {TextHelp, QStringLiteral("日本語入力のON/OFFは") + keyboardHint(ctx.keyboardKind)};
    case 3:
        // Matches BodyShape_Rule, which sets the record-book kind itself for shape kind 2.
        if (ctx.shapeKind == 2)
            return {QStringLiteral("この車両はオートバイです｡ 記録簿の様式は変更できません｡"), {}};
        return {ListHelp, {}};
    case 4:
        return {ListHelp, {}};
    case 5:
        return {QStringLiteral("数字(０～９)と区切り記号のマイナス(－)で郵便番号を入力して下さい｡"),
                QStringLiteral("空白または□□□または□□□-□□または□□□-□□□□の書式しか受け付けません｡")};
    case 6:
        return {QStringLiteral("数字(０～９)と任意の区切り記号で電話番号を入力して下さい｡"), {}};
    case 7:
        return {
            QStringLiteral("メールアドレスを入力して下さい｡ 半角の数字･アルファベット･記号を入力できます｡"),
            QStringLiteral(
                "．ｃｏまたは．ｎｅを入力すると後は自動的に．ｃｏ．ｊｐまたは．ｎｅ．ｊｐになります｡")};
    case 8:
        return {QStringLiteral("車両の通称名を入力して下さい｡") + commonNameExample(ctx.companyLines), {}};
    default:
        return {};
    }
}

HelpLines ImText3_Help()
{
    return {
        QStringLiteral("乗車定員の数値または計算式を入力して下さい｡ 数値を入力する場合の最大値は９９です｡"),
        {}};
}

HelpLines DateField_Help(int group, int index)
{
    if (group == 1 && index == 1)
        return {EraHelp + QStringLiteral("年月それぞれ２桁ずつ計６桁を続けて入力して下さい｡"), CalendarHelp};
    return {EraHelp + QStringLiteral("年月日それぞれ２桁ずつ計６桁を続けて入力して下さい｡"), CalendarHelp};
}

QString FirstReg_ToolTip(bool yearOnly)
{
    return yearOnly ? QStringLiteral("年だけ入力して下さい｡ 月は入力できません｡")
                    : QStringLiteral("月が記載されていない場合でも年月を入力して下さい｡");
}

HelpLines TimeField_Help()
{
    return {
        QStringLiteral("午前はＡキー､午後はＰキーです｡ 時分それぞれ２桁ずつ計４桁を続けて入力して下さい｡"),
        QStringLiteral(
            "例①：午前１１時５分の場合はＡ１１０５です｡ 例②：午後１時３０分の場合はＰ０１３０です｡")};
}

HelpLines CheckBox_Help(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
        return {QStringLiteral(
                    "実際に存在する軸であり車検証に軸重が記載されていない場合はチェックを付けて下さい｡"),
                QStringLiteral("チェックを付けると制動力を計測できますが"
                               "検査時重量に対する和や差の合否は判定できません｡")};
    case 4:
        return {QStringLiteral(
                    "車検証の車体寸法欄にカッコ付きデータが記載されている場合はチェックを付けて下さい｡"),
                QStringLiteral("チェックを付けるとカッコ付きデータを入力できます｡")};
    case 5:
        return {QStringLiteral("車検証に月が記載されていない場合はチェックを付けて下さい"), {}};
    case 6:
        return {QStringLiteral("ここへチェックマークを付けると総重量や軸重を自動算出できます｡"), {}};
    case 7:
        return {QStringLiteral("分類番号から始まるナンバープレートの場合ここにチェックを付けて下さい｡"), {}};
    case 8:
        return {QStringLiteral("保安基準適合証を電子申請する場合ここにチェックを付けて下さい｡"), {}};
    case 9:
        return {QStringLiteral("一人車検の場合ここにチェックを付けて下さい｡"), {}};
    default:
        return {};
    }
}

HelpLines UnitChoice_Help()
{
    return {QStringLiteral("排気量の単位を選んで下さい｡ "
                           "ハイブリッドでもエンジンが搭載されているならリットル(Ｌ)を選んで下さい｡"),
            QStringLiteral("キロワット(ｋｗ)を選んだ場合はエンジンが搭載されていないと判断されて"
                           "排気ガスを計測できません｡")};
}

HelpLines ComboBox_Help(int index, const QString& keyboardKind)
{
    if (index == 0) {
        QString hint = QStringLiteral("パソコン付属のマニュアル表記に従って下さい｡");
        if (keyboardKind == QLatin1String("PC-98"))
            hint = QStringLiteral("ＣＴＲＬキーを押しながらＸＦＥＲキーで切り替えます｡");
        else if (keyboardKind == QLatin1String("DOS/V"))
            hint = QStringLiteral("半角/全角キーまたはＡＬＴキーを押しながら半角/全角キーで切り替えます｡");
        return {QStringLiteral("この車両の使用本拠地をキー入力するかリストから選択して下さい｡"),
                QStringLiteral("日本語入力のＯＮ／ＯＦＦは") + hint};
    }
    return {QStringLiteral(
                "この車両に適用される騒音規制年度を指定して下さい｡ 初度登録年と一致するとは限りません｡"),
            QStringLiteral("測定キー処理で排気騒音など音量計測値を入力した場合の合否判定に影響します｡")};
}

quint32 imText1_RestColor(int index, bool readOnly, int shapeKind)
{
    switch (index) {
    case 1:
    case 2:
        return readOnly ? RestGrey : RestPink;
    case 11:
    case 12:
    case 20:
        return shapeKind == 1 ? RestGrey : RestPink;
    default:
        // The span 13 to 19 leaves out 20, which has already returned above. Index 0 and 3 to 10
        // fail both tests and become pink, as would an unknown index such as 22.
        return (index >= 13 && index <= 19) || index == 21 ? RestGrey : RestPink;
    }
}

quint32 imText2_RestColor(int index)
{
    return index == 0 || index == 3 || index == 4 ? RestWhite : RestGrey;
}

quint32 ImText3_RestColor(int shapeKind)
{
    return shapeKind == 1 ? RestGrey : RestPink;
}

quint32 DateField_RestColor(int group, int index)
{
    // The group is tested first because index 1 means the button face here and pink in the other
    // group. RestButtonFace differs from RestWhite only in its top byte, so a caller must compare
    // all 32 bits before treating the value as a colour.
    if (group == 2)
        return index == 0 ? RestWhite : RestButtonFace;
    return index == 1 ? RestPink : RestGrey;
}

NumberFieldColors NumberField_Colors(int index)
{
    // The braces fill NumberFieldColors by position: caption on focus, caption on leave,
    // neighbour, closing label, resting colour. Swapping two members of the same type in the
    // struct would change the meaning of these rows without a compile error.
    switch (index) {
    case 1:
        return {true, true, 0, -1, RestGrey};
    case 3:
    case 6:
        // Fields 3 and 6 colour the caption of the field before them: index 3 gives neighbour 2
        // and index 6 gives 5. Those two fields leave both of their own caption flags off.
        return {true, true, index - 1, -1, RestGrey};
    case 2:
    case 5:
        return {false, false, -1, -1, RestPink};
    case 4:
    case 7:
    case 8:
    case 9:
        return {true, true, -1, -1, RestPink};
    case 10:
    case 11:
    case 12:
    case 13:
        return {true, true, -1, -1, RestGrey};
    case 14:
    case 15:
    case 16:
        return {false, true, -1, -1, RestGrey};
    case 20:
    case 21:
    case 22:
    case 23:
        // The subtraction maps fields 20 to 23 onto closing labels 0 to 3, so field 22 takes label
        // 2 with it.
        return {true, true, -1, index - 20, RestGrey};
    default: // the mileage
        return {false, false, -1, -1, RestGrey};
    }
}

} // namespace lm
