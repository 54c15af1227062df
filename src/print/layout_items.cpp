#include "print/layout_items.h"

#include <QVector>

#include <algorithm>

namespace lm::print
{

namespace
{

using Kinds = quint32;

constexpr Kinds bit(int k)
{
    return Kinds(1) << k;
}
constexpr Kinds kAllKinds = (Kinds(1) << 22) - 1;
// Layouts 1, 5 and 12 print the vehicle data by routines of their own; 5 and 19 the completion section.
constexpr Kinds kGeneralData = kAllKinds & ~(bit(1) | bit(5) | bit(12));
constexpr Kinds kGeneralCompletion = kAllKinds & ~(bit(5) | bit(19));
constexpr Kinds kFrameCompletion = bit(5) | bit(19);
// Layouts 0, 3 and 7 to 13, whose pre-printed chassis box ends at the second half's item.
constexpr Kinds kChassisRight =
    bit(0) | bit(3) | bit(7) | bit(8) | bit(9) | bit(10) | bit(11) | bit(12) | bit(13);

constexpr Kinds kNotLayout19 = kAllKinds & ~bit(19);
constexpr quint8 kAllUses = 0x1F;
constexpr quint8 use(int u)
{
    return quint8(1u << u);
}

using align::C;
using align::L;
using align::R;

// A name, the layouts and use classes it applies to, its widest value and where the value stands at the
// item. A widest value of 0 marks a number that ends at its item; its width follows from its family (see
// `rightWidth`). A value of a given width that the print sets ending at its item (the completion part's
// values, its texts and not-applicable dashes among them) says R: the layouts are laid out from the
// alignment, and a value laid as one that starts at its item runs back over the item on its left.
struct Rule {
    const char16_t* name;
    Kinds kinds;
    quint8 uses;
    int valueChars;
    ItemAlign align = L;
};

// Vehicle data: identity, model, dimensions and weights, fuel, dates, requester and remarks. Layouts 1, 5
// and 12 print the vehicle data by routines of their own, some of them under these names. The identity
// comes first: the explanation of the marks, the shop, the model's classes, the order, the user, the kind
// of inspection, the plate, the chassis, the car, the first registration and the next check, all that a
// statutory periodic inspection prints of the vehicle data on the other layouts.
const Rule kVehicleIdentity[] = {
    {u"目視記号説明(／とＰ)", kGeneralData, kAllUses, 22},
    {u"受付店舗", kGeneralData, kAllUses, 30},
    {u"型式類別", kAllKinds, kAllUses, 10},
    {u"型式類別(タイトル付)", kAllKinds & ~(bit(1) | bit(12)), kAllUses, 20},
    {u"型式指定(北)", bit(15), kAllUses, 5},
    {u"類別区分(北)", bit(15), kAllUses, 4},
    {u"型式指定", bit(5) | bit(18), kAllUses, 5},
    {u"類別区分", bit(5) | bit(18), kAllUses, 4},
    {u"オーダーNO", kAllKinds, kAllUses, 12},
    {u"使用者氏名", kAllKinds & ~bit(5), kAllUses, 50},
    {u"使用者氏名1", kAllKinds & ~(bit(1) | bit(12)), kAllUses, 50},
    {u"使用者氏名2", kGeneralData, kAllUses, 50},
    {u"点検種別(車検)", bit(0) | bit(3), kAllUses, 10},
    {u"点検種別(定点)", bit(0) | bit(3), kAllUses, 10},
    {u"使用者住所", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 50},
    {u"使用者住所1", kAllKinds, kAllUses, 50},
    {u"使用者住所2", kAllKinds & ~bit(5), kAllUses, 50},
    {u"車両登録番号", kAllKinds, kAllUses, 21},
    {u"車両登録番号A", kAllKinds & ~bit(12), kAllUses, 21},
    {u"車台番号", kAllKinds & ~bit(1), kAllUses, 20},
    {u"車台番号1", kAllKinds & ~bit(5), kAllUses, 12},
    {u"車台番号2", kAllKinds & ~bit(5), kAllUses, 20},
    {u"車台番号A1", kGeneralData, kAllUses, 12},
    {u"車台番号A2", kGeneralData, kAllUses, 20},
    // The car name (20 columns in its master), a blank and the model (20).
    {u"車名と型式", kAllKinds & ~bit(12), kAllUses, 41},
    {u"初度登録(年のみ)", kAllKinds & ~(bit(1) | bit(5)), kAllUses, 6},
    {u"初度登録(年月)", kAllKinds & ~bit(1), kAllUses, 10},
    {u"次回点検(=)", kGeneralData, kAllUses, 3},
    {u"メターリング・バルブの状態(＝)", kGeneralData, use(1), 2},
    {u"ブローバイ・ガス還元装置の配管の損傷(＝)", kGeneralData, use(1), 2},
};
const Rule kVehicleGeneral[] = {
    {u"前々軸重", kAllKinds & ~bit(12), kAllUses, 0},
    {u"前々軸重(Kg)", kAllKinds & ~bit(12), kAllUses, 2},
    {u"前後軸重", kAllKinds & ~bit(12), kAllUses, 0},
    {u"前後軸重(Kg)", kAllKinds & ~bit(12), kAllUses, 2},
    {u"後前軸重", kAllKinds & ~bit(12), kAllUses, 0},
    {u"後々軸重", kAllKinds & ~bit(12), kAllUses, 0},
    {u"車両重量A", kAllKinds & ~bit(12), kAllUses, 0},
    {u"種別(普通)", kAllKinds & ~(bit(2) | bit(12)), kAllUses, 2},
    {u"種別(小型)", kAllKinds & ~(bit(2) | bit(12)), kAllUses, 2},
    {u"種別(軽)", kAllKinds & ~(bit(2) | bit(12)), kAllUses, 2},
    {u"種別(大特)", kGeneralData & ~bit(2), kAllUses, 2},
    // The kind's name from its code list, "該当なし" the longest.
    {u"種別", bit(5) | bit(10) | bit(14), kAllUses, 8},
    {u"種別(北)", bit(2), kAllUses, 8},
    {u"用途", kAllKinds & ~bit(12), kAllUses, 8},
    {u"用途(乗用)", bit(2) | bit(7) | bit(10) | bit(14) | bit(16), kAllUses, 2},
    {u"用途(貨物)", bit(2) | bit(7) | bit(10) | bit(14) | bit(16), kAllUses, 2},
    {u"用途(特種)", bit(2) | bit(7) | bit(10) | bit(14) | bit(16), kAllUses, 2},
    {u"用途(乗合)", bit(2) | bit(7) | bit(10) | bit(14), kAllUses, 2},
    {u"用途(幼児専用)", bit(2) | bit(7), kAllUses, 2},
    {u"自/事(自)", kAllKinds & ~bit(12), kAllUses, 2},
    {u"自/事(事)", kAllKinds & ~bit(12), kAllUses, 2},
    {u"自/事(北)", bit(2), kAllUses, 6},
    {u"車体形状1", kAllKinds & ~bit(12), kAllUses, 20},
    {u"車体形状2_1", kAllKinds & ~bit(12), kAllUses, 20},
    {u"車体形状2_2", kAllKinds & ~bit(12), kAllUses, 20},
    {u"車体形状", bit(2) | bit(14), kAllUses, 20},
    {u"車体形状(箱型)", bit(2) | bit(7) | bit(16), kAllUses, 2},
    {u"車体形状(ｽﾃｰｼｮﾝﾜｺﾞﾝ)", bit(2) | bit(7) | bit(16), kAllUses, 2},
    {u"車体形状(ﾊﾞﾝ)", bit(2) | bit(7) | bit(16), kAllUses, 2},
    {u"車体形状(ｷｬﾌﾞｵｰﾊﾞ)", bit(2) | bit(7) | bit(16), kAllUses, 2},
    {u"車体形状(ﾀﾞﾝﾌﾟ)", bit(2), kAllUses, 2},
    {u"車体形状(幌型)", bit(16), kAllUses, 2},
    {u"車名1", kAllKinds & ~bit(12), kAllUses, 16},
    {u"車名2_1", kAllKinds & ~bit(12), kAllUses, 16},
    {u"車名2_2", kAllKinds & ~bit(12), kAllUses, 24},
    {u"車名", bit(14), kAllUses, 20},
    {u"型式", kGeneralData, kAllUses, 20},
    {u"型式1", kAllKinds & ~bit(12), kAllUses, 12},
    {u"型式2_1", kAllKinds & ~bit(12), kAllUses, 12},
    {u"型式2_2", kAllKinds & ~bit(12), kAllUses, 12},
    {u"乗車定員1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"乗車定員1(トラクター)", kGeneralData, kAllUses, 0},
    {u"乗車定員2(トラクター)", kGeneralData, kAllUses, 0},
    {u"乗車定員3(トラクター)", kGeneralData, kAllUses, 0},
    {u"乗車定員文字", kAllKinds & ~bit(12), kAllUses, 0},
    {u"乗車定員2_1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"乗車定員2_2", kAllKinds & ~bit(12), kAllUses, 0},
    {u"最大積載量1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"最大積載量1(トラクター)", kGeneralData, kAllUses, 0},
    {u"最大積載量2(トラクター)", kGeneralData, kAllUses, 0},
    {u"最大積載量3(トラクター)", kGeneralData, kAllUses, 0},
    {u"最大積載量2_1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"最大積載量2_2", kAllKinds & ~bit(12), kAllUses, 0},
    {u"車両重量B", kAllKinds & ~bit(12), kAllUses, 0},
    {u"車両重量1(トラクター)", kGeneralData, kAllUses, 0},
    {u"車両重量2(トラクター)", kGeneralData, kAllUses, 0},
    {u"車両総重量1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"車両総重量1(トラクター)", kGeneralData, kAllUses, 0},
    {u"車両総重量2(トラクター)", kGeneralData, kAllUses, 0},
    {u"車両総重量3(トラクター)", kGeneralData, kAllUses, 0},
    {u"車両総重量2_1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"車両総重量2_2", kAllKinds & ~bit(12), kAllUses, 0},
    {u"原動機型式1", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 12},
    {u"原動機型式2_1", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 12},
    {u"原動機型式2_2", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 12},
    {u"長さ", kAllKinds & ~bit(12), kAllUses, 0},
    {u"幅", kAllKinds & ~bit(12), kAllUses, 0},
    {u"高さ", kAllKinds & ~bit(12), kAllUses, 0},
    {u"長さ2_1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"幅2_1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"高さ2_1", kAllKinds & ~bit(12), kAllUses, 0},
    {u"長さ2_2", kAllKinds & ~bit(12), kAllUses, 0},
    {u"幅2_2", kAllKinds & ~bit(12), kAllUses, 0},
    {u"高さ2_2", kAllKinds & ~bit(12), kAllUses, 0},
    {u"総排気量", kAllKinds & ~bit(12), kAllUses, 8},
    {u"総排気量(kw)", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 2},
    {u"総排気量(l)", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 2},
    // Fuel.
    {u"燃料(ガソリン)", kAllKinds & ~(bit(2) | bit(5) | bit(12)), kAllUses, 2},
    {u"燃料(軽油)", kAllKinds & ~(bit(2) | bit(5) | bit(12)), kAllUses, 2},
    {u"燃料(LPG)", kAllKinds & ~(bit(2) | bit(5) | bit(12)), kAllUses, 2},
    // A fuel that takes no circle prints its own name there, full-width ("ＣＮＧ", "その他").
    {u"燃料(CNG)", kGeneralData & ~bit(2), kAllUses, 6},
    {u"燃料(その他)", kGeneralData & ~bit(2), kAllUses, 6},
    {u"燃料(電気)", kAllKinds & ~(bit(2) | bit(5) | bit(12)), kAllUses, 4},
    {u"燃料(ﾒﾀﾉｰﾙ)", kGeneralData & ~bit(2), kAllUses, 10},
    {u"燃料(該当なし1)", kAllKinds & ~(bit(2) | bit(5) | bit(12)), kAllUses, 19},
    {u"燃料(該当なし2)", kAllKinds & ~(bit(2) | bit(5) | bit(12) | bit(15)), kAllUses, 19},
    {u"燃料(北)", bit(2), kAllUses, 12},
    {u"燃料タンク", kGeneralData, kAllUses, 10},
    {u"燃料タンク個数", kGeneralData, kAllUses, 0},
    {u"燃料タンク個数単位", kGeneralData, kAllUses, 2},
    {u"燃料タンク容量1", kGeneralData, kAllUses, 0},
    {u"燃料タンク単位1", kGeneralData, kAllUses, 2},
    {u"燃料タンク容量2", kGeneralData, kAllUses, 0},
    {u"燃料タンク単位2", kGeneralData, kAllUses, 2},
    {u"その他(任意文字)1行", kGeneralData, kAllUses, 20},
    {u"その他(任意文字)2行1", kGeneralData, kAllUses, 20},
    {u"その他(任意文字)2行2", kGeneralData, kAllUses, 20},
    {u"その他(任意文字)3行1", kGeneralData, kAllUses, 20},
    {u"その他(任意文字)3行2", kGeneralData, kAllUses, 20},
    {u"その他(任意文字)3行3", kGeneralData, kAllUses, 20},
    {u"その他", kAllKinds & ~bit(12), kAllUses, 6},
    {u"サクレム", kAllKinds & ~bit(12), kAllUses, 10},
    {u"サクレム○", kGeneralData, kAllUses, 2},
    // Dates, requester, expiry, check persons.
    {u"完成予定(月)", kAllKinds & ~(bit(1) | bit(12)), kAllUses, 0},
    {u"完成予定(日)", kAllKinds & ~(bit(1) | bit(12)), kAllUses, 0},
    {u"完成予定(時)", kAllKinds & ~(bit(1) | bit(12)), kAllUses, 0},
    // The business books of layouts 0 and 3 print the request lines right of the requester's name: its
    // lines end before them.
    {u"依頼者氏名1", bit(0) | bit(3), use(2), 50},
    {u"依頼者氏名2", bit(0) | bit(3), use(2), 50},
    {u"依頼者氏名1", kAllKinds & ~bit(12), kAllUses, 60},
    {u"依頼者氏名2", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 60},
    {u"依頼者住所1", kAllKinds & ~bit(12), kAllUses, 60},
    {u"依頼者住所2", kAllKinds & ~(bit(5) | bit(12)), kAllUses, 60},
    {u"依頼者住所3", kGeneralData, kAllUses, 60},
    {u"依頼者住所4", kGeneralData, kAllUses, 60},
    {u"有効期間満了日", kAllKinds & ~bit(12), kAllUses, 40},
    {u"有効期間満了日(備考)", kGeneralData, kAllUses, 40},
    {u"点検者", kGeneralData, kAllUses, 10},
    {u"点検者1", kGeneralData, kAllUses, 10},
    {u"作業者", kGeneralData, kAllUses, 10},
    // The customer-body variant: garage, office number and the inspection words.
    {u"車庫名", kGeneralData, kAllUses, 30},
    {u"管理番号", kGeneralData, kAllUses, 16},
    {u"定期点検", kGeneralData, kAllUses, 14},
    {u"車検一式", kGeneralData, kAllUses, 16},
};

// Vehicle data of layout 1.
const Rule kVehicleLayout1[] = {
    {u"車両登録番号(中央)", bit(1), kAllUses, 21},   {u"車台番号(中央)", bit(1), kAllUses, 20},
    {u"車名(中央)", bit(1), kAllUses, 20},           {u"型式(中央)", bit(1), kAllUses, 20},
    {u"原動機型式(中央)", bit(1), kAllUses, 12},     {u"型式指定(中央)", bit(1), kAllUses, 5},
    {u"類別区分(中央)", bit(1), kAllUses, 4},        {u"初度登録(中央)", bit(1), kAllUses, 10},
    {u"前々軸重(ﾄﾚｰﾗ)", bit(1) | bit(5), use(4), 0}, {u"前後軸重(ﾄﾚｰﾗ)", bit(1) | bit(5), use(4), 0},
};

// Vehicle data of layout 5.
const Rule kVehicleLayout5[] = {
    {u"使用者氏名2_1", bit(5), kAllUses, 40},
    {u"使用者氏名2_2", bit(5), kAllUses, 40},
    {u"使用者住所2_1", bit(5), kAllUses, 40},
    {u"使用者住所2_2", bit(5), kAllUses, 40},
    {u"依頼者氏名2_1", bit(5), kAllUses, 40},
    {u"依頼者氏名2_2", bit(5), kAllUses, 40},
    {u"依頼者住所2_1", bit(5), kAllUses, 40},
    {u"依頼者住所2_2", bit(5), kAllUses, 40},
    {u"依頼者電話(勤務先)", bit(5), kAllUses, 14},
    {u"依頼者電話(自宅)", bit(5), kAllUses, 14},
    {u"原動機型式A", bit(5), kAllUses, 12},
    {u"原動機型式B", bit(5), kAllUses, 12},
    {u"車両登録番号B", bit(5), kAllUses, 21},
    {u"有効期間満了日(年)", bit(5), kAllUses, 0},
    {u"有効期間満了日(月)", bit(5), kAllUses, 0},
    {u"有効期間満了日(日)", bit(5), kAllUses, 0},
    {u"燃料", bit(5), kAllUses, 12},
    {u"自/事", bit(5), kAllUses, 6},
    // Layout 5 writes the unit out ("ｷﾛﾜｯﾄ", "ﾘｯﾄﾙ") where the others ring it.
    {u"総排気量(kw)", bit(5), kAllUses, 5},
    {u"総排気量(l)", bit(5), kAllUses, 5},
};

// Marks, other checks, advice, signatures and the certificate-number line: every record book.
const Rule kMarks[] = {
    // The chief's name, of the 20 columns its master takes (様式12 prints at a smaller size).
    {u"整備主任者", kAllKinds & ~bit(12), kAllUses, 16},
    {u"整備主任者", bit(12), kAllUses, 20},
    {u"整備主任者(ｺﾒ)", kAllKinds, kAllUses, 30},
    {u"走行距離", kAllKinds, kAllUses, 0},
    {u"会社名1", kAllKinds, kAllUses, 40},
    {u"会社名2", kAllKinds, kAllUses, 40},
    {u"会社名3", kAllKinds, kAllUses, 40},
    {u"会社名4", kAllKinds, kAllUses, 40},
    {u"会社名5", kAllKinds, kAllUses, 40},
    {u"アドバイス(1)項目名ﾄﾚｰﾗｰ", kAllKinds, use(4), 36},
    {u"増し締め実施済○", kAllKinds, kAllUses, 2},
    {u"増し締め未実施○", kAllKinds, kAllUses, 2},
    {u"特殊な構造装置車1", bit(15), kAllUses, 20},
    {u"特殊な構造装置車2", bit(15), kAllUses, 20},
    {u"連結装置のルネット・アイの磨耗、亀裂、損傷", bit(11), use(2), 2},
    // The certificate's issue number in full-width digits: its box takes eight.
    {u"保安基準適合証№", kAllKinds, kAllUses, 16},
    {u"保安基準適合証№(限定)", kAllKinds, kAllUses, 16},
    {u"保安基準適合証№(限定--)", kAllKinds, kAllUses, 12},
    {u"標章交付(有)", kAllKinds, kAllUses, 2},
    {u"標章交付(無)", kAllKinds, kAllUses, 2},
    // "最終検査申請日 令和99年12月31日".
    {u"最終検査申請日", kAllKinds, kAllUses, 31},
};

// The completion section, names that are no family. Layouts 5 and 19 print most of them too; they have
// no cut-off marks, no needle centre and no trailer axle weights in that section, and layout 19 neither
// the CO/HC/GSM box nor the brake-unit marks.
const Rule kCompletionGeneral[] = {
    {u"ブレーキ単位(kg)", kNotLayout19, kAllUses, 2},
    {u"ブレーキ単位(N)", kNotLayout19, kAllUses, 2},
    {u"ローラー湿潤", kAllKinds, kAllUses, 10},
    {u"制動力(計)", kAllKinds, kAllUses, 0},
    {u"制動力(計単位)", kAllKinds, kAllUses, 4},
    {u"制動力(計単位K)", kAllKinds, kAllUses, 4},
    {u"制動力(計単位N)", kAllKinds, kAllUses, 4},
    {u"制動力(計%)", kAllKinds, kAllUses, 0},
    {u"制動力(計%単位)", kAllKinds, kAllUses, 4},
    {u"制動力(計%単位K)", kAllKinds, kAllUses, 4},
    {u"制動力(計%単位N)", kAllKinds, kAllUses, 4},
    {u"前々軸全車輪ﾛｯｸ", kAllKinds, use(4), 16},
    {u"前後軸全車輪ﾛｯｸ", kAllKinds, use(4), 16},
    {u"後前軸全車輪ﾛｯｸ", kAllKinds, use(4), 16},
    {u"後々軸全車輪ﾛｯｸ", kAllKinds, use(4), 16},
    {u"前々軸重(ﾄﾚｰﾗ)", kGeneralCompletion, use(4), 0},
    {u"前後軸重(ﾄﾚｰﾗ)", kGeneralCompletion, use(4), 0},
    {u"2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1", kAllKinds, kAllUses & ~use(3), 24},
    {u"2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2", kAllKinds, kAllUses & ~use(3), 24},
    {u"2ﾃﾞﾌ車(良)", kAllKinds, kAllUses & ~use(3), 2},
    {u"2ﾃﾞﾌ車(走行ﾃｽﾄ)", kAllKinds, kAllUses & ~use(3), 7},
    {u"分離制動力", kAllKinds, kAllUses, 0},
    {u"分離制動力(%)", kAllKinds, kAllUses, 0},
    {u"分離制動力(%単位N)", kAllKinds, kAllUses, 4},
    {u"分離制動力(単位N)", kAllKinds, kAllUses, 4},
    {u"分離ﾌﾞﾚｰｷ", kAllKinds, kAllUses, 0},
    {u"分離ﾌﾞﾚｰｷ(%)", kAllKinds, kAllUses, 0},
    {u"分離ﾌﾞﾚｰｷ(%単位)", kAllKinds, kAllUses, 4},
    {u"分離ﾌﾞﾚｰｷ(Kg)", kAllKinds, kAllUses, 0},
    {u"分離ﾌﾞﾚｰｷ(Kg単位)", kAllKinds, kAllUses, 4},
    {u"制動力(手動)", kAllKinds, kAllUses, 0},
    {u"制動力(手動単位)", kAllKinds, kAllUses, 4},
    {u"制動力(手動単位K)", kAllKinds, kAllUses, 4},
    {u"制動力(手動単位N)", kAllKinds, kAllUses, 4},
    {u"制動力(手動%)", kAllKinds, kAllUses, 0},
    {u"制動力(手動%単位)", kAllKinds, kAllUses, 4},
    {u"制動力(手動%単位K)", kAllKinds, kAllUses, 4},
    {u"制動力(手動%単位N)", kAllKinds, kAllUses, 4},
    {u"手動ﾌﾞﾚｰｷ走行ﾃｽﾄﾛｯｸ確認", kAllKinds, kAllUses, 20},
    {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（右主灯）", kAllKinds, kAllUses, 4},
    {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（左主灯）", kAllKinds, kAllUses, 4},
    {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（右副灯）", kAllKinds, kAllUses, 4},
    {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（左副灯）", kAllKinds, kAllUses, 4},
    {u"カットオフ有(右)", kGeneralCompletion, kAllUses, 2},
    {u"カットオフ有(左)", kGeneralCompletion, kAllUses, 2},
    {u"カットオフ無(右)", kGeneralCompletion, kAllUses, 2},
    {u"カットオフ無(左)", kGeneralCompletion, kAllUses, 2},
    {u"光軸(右－上下)(上)", kAllKinds, kAllUses, 0},
    {u"光軸(左－上下)(上)", kAllKinds, kAllUses, 0},
    {u"光軸(右－左右)(右)", kAllKinds, kAllUses, 0},
    {u"光軸(右－左右)(左)", kAllKinds, kAllUses, 0},
    {u"光軸(左－左右)(右)", kAllKinds, kAllUses, 0},
    {u"光軸(左－左右)(左)", kAllKinds, kAllUses, 0},
    {u"補助前照灯(文字)", kAllKinds, kAllUses, 10, R},
    {u"補助前照灯(ﾃｽﾀ)", kAllKinds, kAllUses, 2},
    {u"指示針の振れ(中央)", kGeneralCompletion, kAllUses, 6},
    {u"表示灯の誤差(＋)", kAllKinds, kAllUses, 2},
    {u"表示灯の誤差(－)", kAllKinds, kAllUses, 2},
    {u"速度表示灯の誤差", kAllKinds, kAllUses, 0},
    {u"速度計の誤差", kAllKinds, kAllUses, 0},
    {u"速度計の誤差(＋)", kAllKinds, kAllUses, 2},
    {u"速度計の誤差(－)", kAllKinds, kAllUses, 2},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)", kAllKinds, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)", kAllKinds, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)", kAllKinds, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(IN)", kAllKinds, kAllUses, 2},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)", kAllKinds, kAllUses, 2},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ2(IN)", kAllKinds, kAllUses, 2},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ2(OUT)", kAllKinds, kAllUses, 2},
    {u"ﾀｲﾔの振れ(良)", kAllKinds, kAllUses, 2},
    {u"ﾀｲﾔの振れ(否)", kAllKinds, kAllUses, 2},
    {u"定常走行騒音(文字)", kAllKinds, kAllUses, 10, R},
    {u"定常騒音(聴感)", kAllKinds, kAllUses, 2},
    {u"定常騒音(ﾃｽﾀ)", kAllKinds, kAllUses, 2},
    {u"排気騒音(文字)", kAllKinds, kAllUses, 10, R},
    {u"排気騒音(聴感)", kAllKinds, kAllUses, 2},
    {u"排気騒音(ﾃｽﾀ)", kAllKinds, kAllUses, 2},
    {u"排気騒音ﾀｲﾄﾙ", kAllKinds, kAllUses, 10},
    {u"警音器(文字)", kAllKinds, kAllUses, 10, R},
    {u"警音器(聴感)", kAllKinds, kAllUses, 2},
    {u"警音器(ﾃｽﾀ)", kAllKinds, kAllUses, 2},
    {u"荷台容積比", kAllKinds, use(1) | use(2), 20},
    {u"荷台容積比(基準値)", kAllKinds, use(1) | use(2), 6},
    {u"荷台容積比(積載量)", kAllKinds, use(1) | use(2), 6, R},
    {u"荷台容積比(記号1)", kAllKinds, use(1) | use(2), 2},
    {u"荷台容積比(記号2)", kAllKinds, use(1) | use(2), 2},
    {u"荷台容積比(記号3)", kAllKinds, use(1) | use(2), 2},
    {u"荷台容積比(記号4)", kAllKinds, use(1) | use(2), 2},
    {u"荷台容積比1", kAllKinds, use(1) | use(2), 8},
    {u"荷台容積比2", kAllKinds, use(1) | use(2), 8},
    // Printed as values, ending at their items.
    {u"CO", kNotLayout19, kAllUses, 0},
    {u"HC", kNotLayout19, kAllUses, 0},
    {u"GSM", kNotLayout19, kAllUses, 0},
    {u"ＣＯ", kAllKinds, kAllUses, 8, R},
    {u"ＨＣ", kAllKinds, kAllUses, 8, R},
    {u"オパシ(単位)", kAllKinds, kAllUses, 4},
    {u"オパシ備考欄", kAllKinds, kAllUses, 30, R},
    {u"オパシ単位備考欄1", kAllKinds, kAllUses, 10},
    {u"オパシ単位備考欄2", kAllKinds, kAllUses, 10},
    {u"ディーゼル排ガス単位(%)", kAllKinds, kAllUses, 2},
    {u"ディーゼル排ガス単位(m-1)", kAllKinds, kAllUses, 2},
    {u"黒煙(単位)", kAllKinds, kAllUses, 4},
    {u"黒煙(文字)", kAllKinds, kAllUses, 10, R},
    {u"黒煙(視認)", kAllKinds, kAllUses, 2},
    {u"黒煙(ﾃｽﾀ)", kAllKinds, kAllUses, 2},
    {u"ｴﾝｼﾞﾝ種類(2)", kAllKinds, kAllUses, 2},
    {u"ｴﾝｼﾞﾝ種類(4)", kAllKinds, kAllUses, 2},
    {u"ｴﾝｼﾞﾝ種類(特)", kAllKinds, kAllUses, 2},
    {u"走行テスト斜線1", kAllKinds, kAllUses, 2},
    {u"走行テスト斜線2", kAllKinds, kAllUses, 2},
    // Up to three inspectors, each of the 20 columns their master takes: 様式12 joins them by 「、」 on
    // its one line, which has the room for all three; the others print a name a line.
    {u"検査員", kAllKinds & ~bit(12), kAllUses, 16},
    {u"検査員2", kAllKinds & ~bit(12), kAllUses, 16},
    {u"検査員3", kAllKinds & ~bit(12), kAllUses, 16},
    {u"検査員", bit(12), kAllUses, 64},
    {u"手書き記入", kAllKinds, kAllUses, 10},
    // The separate-brake frame's labels and the towing-vehicle remark of a trailer.
    {u"制動力", kAllKinds, kAllUses, 6},
    {u"全輪ﾛｯｸ", kAllKinds, kAllUses, 8},
    {u"牽引車", kAllKinds, use(4), 6},
};

// Names the completion section prints on every layout, with the frame layouts 5 and 19.
const Rule kCompletionBoth[] = {
    {u"次回点検(=)", kFrameCompletion, kAllUses, 3},
    {u"光度(右－主灯)", kAllKinds, kAllUses, 0},
    {u"光度(左－主灯)", kAllKinds, kAllUses, 0},
    {u"光度(右－副灯)", kAllKinds, kAllUses, 0},
    {u"光度(左－副灯)", kAllKinds, kAllUses, 0},
    {u"光軸(右－上下)", kAllKinds, kAllUses, 0},
    {u"光軸(左－上下)", kAllKinds, kAllUses, 0},
    {u"光軸(右－左右)", kAllKinds, kAllUses, 0},
    {u"光軸(左－左右)", kAllKinds, kAllUses, 0},
    {u"取付高さ(右)", kAllKinds, kAllUses, 0},
    {u"取付高さ(左)", kAllKinds, kAllUses, 0},
    {u"補助前照灯", kAllKinds, kAllUses, 6, R},
    {u"補助前照灯(視認)", kAllKinds, kAllUses, 2},
    {u"Ｈ測定方法(すれ違い灯)", kAllKinds, kAllUses, 2},
    {u"Ｈ測定方法(走行灯)", kAllKinds, kAllUses, 2},
    {u"指示針の振れ", kAllKinds, kAllUses, 0},
    {u"定常走行騒音", kAllKinds, kAllUses, 0},
    {u"排気騒音", kAllKinds, kAllUses, 0},
    {u"警音器", kAllKinds, kAllUses, 0},
    {u"オパシ(タイトル)", kAllKinds, kAllUses, 10},
    // "スクリーニング値=99.99m-1以下  閾値=99.99m-1以下".
    {u"オパシ基準値", kAllKinds, kAllUses, 48},
    {u"黒煙", kAllKinds, kAllUses, 0},
    {u"黒煙(タイトル)", kAllKinds, kAllUses, 10},
    {u"NR装置(有)", kAllKinds, kAllUses, 2},
    {u"NR装置(無)", kAllKinds, kAllUses, 2},
    {u"ﾄﾗｸﾀNR装置(不要)", kAllKinds, kAllUses, 4},
    {u"ﾄﾗｸﾀNR装置(確認済)", kAllKinds, kAllUses, 10},
    {u"リコール(対策済)", kAllKinds, kAllUses, 2},
    {u"リコール(非該当)", kAllKinds, kAllUses, 2},
    {u"ブレーキ計測結果", kAllKinds, kAllUses, 10},
};

// The frames of layouts 5 and 19.
const Rule kCompletionFrame[] = {
    {u"制動力(計)", kFrameCompletion, kAllUses, 0},
    {u"制動力(計単位N)", kFrameCompletion, kAllUses, 4},
    {u"制動力(計%)", kFrameCompletion, kAllUses, 0},
    {u"制動力(計%単位N)", kFrameCompletion, kAllUses, 4},
    {u"制動力(手動)", kFrameCompletion, kAllUses, 0},
    {u"制動力(手動単位N)", kFrameCompletion, kAllUses, 4},
    {u"制動力(手動%)", kFrameCompletion, kAllUses, 0},
    {u"制動力(手動%単位N)", kFrameCompletion, kAllUses, 4},
    {u"分離制動力", kFrameCompletion, kAllUses, 0},
    {u"分離制動力(%)", kFrameCompletion, kAllUses, 0},
    {u"分離制動力(%単位N)", kFrameCompletion, kAllUses, 4},
    {u"分離制動力(単位N)", kFrameCompletion, kAllUses, 4},
    {u"分離ﾌﾞﾚｰｷ(%単位)", kFrameCompletion, kAllUses, 4},
    {u"分離ﾌﾞﾚｰｷ(Kg単位)", kFrameCompletion, kAllUses, 4},
    {u"ブレーキ単位(N)", bit(5), kAllUses, 2},
    {u"右主灯(取付高さ)欄", kFrameCompletion, kAllUses, 2},
    {u"左主灯(取付高さ)欄", kFrameCompletion, kAllUses, 2},
    {u"右主灯光軸(上下)欄", kFrameCompletion, kAllUses, 2},
    {u"左主灯光軸(上下)欄", kFrameCompletion, kAllUses, 2},
    {u"右主灯光軸(左右)欄", kFrameCompletion, kAllUses, 2},
    {u"左主灯光軸(左右)欄", kFrameCompletion, kAllUses, 2},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ", kFrameCompletion, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)", kFrameCompletion, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)", kFrameCompletion, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)", kFrameCompletion, kAllUses, 0},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(IN)", kFrameCompletion, kAllUses, 2},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ2(OUT)", kFrameCompletion, kAllUses, 2},
    {u"表示灯の誤差(－)", kFrameCompletion, kAllUses, 2},
    {u"速度表示灯の誤差", kFrameCompletion, kAllUses, 0},
    {u"速度計の誤差", kFrameCompletion, kAllUses, 0},
    {u"ＣＯ", kFrameCompletion, kAllUses, 8, R},
    {u"ＨＣ", kFrameCompletion, kAllUses, 8, R},
    {u"走行テスト斜線1", kFrameCompletion, kAllUses, 2},
    {u"走行テスト斜線2", kFrameCompletion, kAllUses, 2},
};

// The statutory periodic-inspection sheet.
const Rule kPeriodicSheet[] = {
    {u"氏名1行", kAllKinds, kAllUses, 40},
    {u"氏名2行1", kAllKinds, kAllUses, 40},
    {u"氏名2行2", kAllKinds, kAllUses, 40},
    {u"住所1行", kAllKinds, kAllUses, 40},
    {u"住所2行1", kAllKinds, kAllUses, 40},
    {u"住所2行2", kAllKinds, kAllUses, 40},
    {u"住所3行1", kAllKinds, kAllUses, 40},
    {u"住所3行2", kAllKinds, kAllUses, 40},
    {u"住所3行3", kAllKinds, kAllUses, 40},
    {u"車名", kAllKinds, kAllUses, 20},
    {u"型式", kAllKinds, kAllUses, 17},
    {u"型式(縮小)", kAllKinds, kAllUses, 20},
    {u"原動機型式1行", kAllKinds, kAllUses, 9, C},
    {u"原動機型式2行1", kAllKinds, kAllUses, 9, C},
    {u"原動機型式2行2", kAllKinds, kAllUses, 9, R},
    {u"車両登録番号", kAllKinds, kAllUses, 21},
    // The plate in one or two lines of its own on the goods, business and trailer sheets.
    {u"車両登録番号1行", kAllKinds, use(1) | use(2) | use(4), 21},
    {u"車両登録番号2行1", kAllKinds, use(1) | use(2) | use(4), 12},
    {u"車両登録番号2行2", kAllKinds, use(1) | use(2) | use(4), 12, R},
    {u"車台番号1行", kAllKinds, kAllUses, 15},
    {u"車台番号2行1", kAllKinds, kAllUses, 15},
    {u"車台番号2行2", kAllKinds, kAllUses, 15, R},
    {u"初度登録(年月)", kAllKinds, kAllUses, 14, C},
    {u"初度登録(年月)(元号)(アルファベット)", kAllKinds, kAllUses, 14, C},
    {u"初度登録(年月)(元号)(漢字)", kAllKinds, kAllUses, 14, C},
    {u"初度登録(元号)(アルファベット)", kAllKinds, kAllUses, 4, R},
    {u"初度登録(元号)(漢字)", kAllKinds, kAllUses, 4, R},
};

void addOnce(QVector<LayoutItemName>& out, const QString& name, LayoutDoc doc, int chars = 0,
             ItemAlign align = L)
{
    for (const LayoutItemName& n : out)
        if (n.name == name)
            return;
    out.append({name, doc, chars, align});
}

// The limit beside an axle of unknown weight, laid with the room its print gives the N form.
void addBrakeLimit(QVector<LayoutItemName>& out, const QString& axleStem)
{
    const LayoutItemName limit = brakeLimitItem(axleStem);
    for (const LayoutItemName& n : out)
        if (n.name == limit.name)
            return;
    out.append(limit);
}

template <size_t N>
void addRules(QVector<LayoutItemName>& out, const Rule (&rules)[N], LayoutDoc doc, int kind, int u)
{
    for (const Rule& r : rules)
        if ((r.kinds & bit(kind)) && (r.uses & use(u)))
            addOnce(out, QString::fromUtf16(r.name), doc, r.valueChars, r.valueChars == 0 ? R : r.align);
}

// A date printed as era year, month and day: the era items, the letter and kanji families and the plain
// items. `day` false for dates without a day item. The era name ends at its item; the numbers end at
// theirs, or stand centred on them (`parts`) where the print clips them into narrow boxes.
void addDateFamilies(QVector<LayoutItemName>& out, const QString& prefix, LayoutDoc doc, bool day,
                     ItemAlign parts = R)
{
    static const QString kEras[2] = {QStringLiteral("(元号)(アルファベット)"),
                                     QStringLiteral("(元号)(漢字)")};
    for (const QString& era : kEras)
        addOnce(out, prefix + era, doc, 4, R);
    QStringList fields = {QStringLiteral("(年)"), QStringLiteral("(月)")};
    if (day)
        fields.append(QStringLiteral("(日)"));
    for (const QString& era : kEras)
        for (const QString& f : fields)
            addOnce(out, prefix + f + era, doc, 3, parts);
    for (const QString& f : fields)
        addOnce(out, prefix + f, doc, 3, parts);
}

// The widest value of a number that ends at its item, by its family: axle and vehicle weights up to
// eight columns ("32,822kg"), capacity and weight pairs ten (" 32767 " or "(32767)" with room), side
// slips with sign, decimals and direction, the other completion values six.
int rightWidth(const QString& name, LayoutDoc doc)
{
    if (name.startsWith(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ")))
        return 10;
    if (name.contains(QStringLiteral("軸重")) || name == QStringLiteral("車両重量A"))
        return 8;
    for (const char16_t* pair : {u"乗車定員", u"最大積載量", u"車両重量", u"車両総重量"})
        if (name.startsWith(QString::fromUtf16(pair)))
            return 10;
    if (name.startsWith(QStringLiteral("完成予定")))
        return 3;
    if (doc == LayoutDoc::Completion)
        return 6;
    return 8;
}

// Names whose alignment or widest value differs on some layouts from the table's: the print code chooses
// the alignment by the layout number.
struct AlignRule {
    const char16_t* name;
    Kinds kinds;
    ItemAlign align;
    int valueChars;
};
const AlignRule kLayoutAlign[] = {
    {u"車台番号2", kChassisRight, R, 20},
    {u"車台番号A2", kChassisRight, R, 20},
    {u"車台番号", bit(15) | bit(18), C, 20},
    {u"車体形状", bit(14), C, 20},
    {u"車名", bit(14), C, 20},
    {u"型式", bit(14), C, 20},
    {u"燃料(ﾒﾀﾉｰﾙ)", bit(10) | bit(11) | bit(14), C, 10},
    {u"型式指定", bit(5), R, 5},
    {u"類別区分", bit(5), R, 4},
    {u"整備主任者", bit(14) | bit(15), C, 16},
    {u"検査員", bit(14) | bit(15) | bit(18), C, 16},
    {u"検査員2", bit(14) | bit(15) | bit(18), C, 16},
    {u"検査員3", bit(14) | bit(15) | bit(18), C, 16},
    // Layout 14 sets the needle's "振れ無し" or "デジタル" as a value; layout 1 as a label.
    {u"指示針の振れ(中央)", bit(14), R, 8},
};
// Names that end at their item on every layout although their value is text.
const AlignRule kRightText[] = {
    {u"車庫名", kAllKinds, R, 30},
    {u"乗車定員文字", kAllKinds, R, 8},
    {u"初度登録(中央)", kAllKinds, R, 6},
    {u"走行距離", kAllKinds, R, 10},
};

// Gives every name of a record book of layout `kind` its alignment and widest value.
// The alignments one layout gives its own items (kLayoutAlign).
void layoutOwnAlign(LayoutItemName& n, int kind)
{
    for (const AlignRule& r : kLayoutAlign)
        if (n.name == QString::fromUtf16(r.name) && (r.kinds & bit(kind))) {
            n.align = r.align;
            n.valueChars = r.valueChars;
        }
}

void alignForLayout(QVector<LayoutItemName>& out, int kind)
{
    for (LayoutItemName& n : out) {
        if (n.valueChars == 0) {
            n.valueChars = rightWidth(n.name, n.doc);
            n.align = R;
        }
        for (const AlignRule& r : kRightText)
            if (n.name == QString::fromUtf16(r.name)) {
                n.align = r.align;
                n.valueChars = r.valueChars;
            }
        layoutOwnAlign(n, kind);
    }
}

// Appends the names of `more` that `out` does not hold yet, each as `more` gives it; a name `out` holds
// keeps its own.
void merge(QVector<LayoutItemName>& out, const QVector<LayoutItemName>& more)
{
    for (const LayoutItemName& n : more)
        if (std::none_of(out.cbegin(), out.cend(),
                         [&n](const LayoutItemName& o) { return o.name == n.name; }))
            out.append(n);
}

const char16_t* const kAxleNames[4] = {u"前前", u"前後", u"後前", u"後後"};

// Layout 12 has a vehicle-data routine of its own with era items of the first registration.
void addLayout12(QVector<LayoutItemName>& out)
{
    // "令和99年" alone, or with its month "令和99年12月".
    for (const auto& [f, chars] : {std::pair{QStringLiteral("初度登録(年のみ)"), 10},
                                   std::pair{QStringLiteral("初度登録(年月)"), 12}}) {
        addOnce(out, f + QStringLiteral("(元号)(アルファベット)"), LayoutDoc::VehicleData, chars);
        addOnce(out, f + QStringLiteral("(元号)(漢字)"), LayoutDoc::VehicleData, chars);
    }
}

// Lines of the layout-15 advice box: the wheel-nut notice and three lines of advice.
constexpr int kLayout15AdviceLines = 4;

int requestLines(int kind)
{
    switch (kind) {
    case 1: // the requests of layout 1 print on eight lines
    case 2:
        return 8;
    case 7:
        return 11;
    case 11:
        return 20;
    case 14:
        return 7;
    default:
        return 17;
    }
}

// The other-check lines of a book: per use class on layouts 11 and 14, seven for trailers, else five
// from the 2021 edition on and three before it. As many advice lines follow them.
int otherCheckLines(int kind, int u, int version)
{
    static constexpr int kLayout11[5] = {6, 4, 9, 30, 7};
    static constexpr int kLayout14[5] = {19, 24, 22, 30, 19};
    if (kind == 11)
        return kLayout11[u];
    if (kind == 14)
        return kLayout14[u];
    if (u == 4)
        return 7;
    return version >= 4 ? 5 : 3;
}

// Layouts 11 and 14 have neither special-structure checks nor advice lines; goods vehicles check a
// third special structure from the 2021 edition on.
int specialCheckLines(int kind, int u, int version)
{
    if (kind == 11 || kind == 14)
        return 0;
    return u == 1 && version >= 4 ? 3 : 2;
}

// The names the vehicle data prints only on a vehicle inspection (inspection kinds 0 and 3), never on a
// periodic file: the inspection-kind title's 車検 place (a periodic or another inspection takes 定点) and
// the follow-up service's words and circle (kind 3). The follow-up service's marks beside the item list
// are laid on the books alone too.
bool printedOnlyOnAVehicleInspection(const QString& name)
{
    static const QStringList kNames = {QStringLiteral("点検種別(車検)"), QStringLiteral("サクレム"),
                                       QStringLiteral("サクレム○")};
    return kNames.contains(name);
}

// The layouts that print their vehicle data whole on a statutory periodic inspection too: 1, 5 and 12,
// which have routines of their own.
bool printsWholeVehicleDataWhenPeriodic(int kind)
{
    return kind == 1 || kind == 5 || kind == 12;
}

// What a statutory periodic inspection prints of a general layout's vehicle data: the identity with its
// first registration (in its year-and-month items, the era before it where the statutory sheet prints
// one: the book's year and month boxes are its dates part, which a periodic inspection does not print)
// and next-check date, the car name and model where the statutory sheet sets them into the layout's own
// items, and layout 6's axle and vehicle weights, which its mark block prints.
void addPeriodicVehicleData(QVector<LayoutItemName>& out, int kind, int u)
{
    const LayoutDoc d = LayoutDoc::VehicleData;
    addRules(out, kVehicleIdentity, d, kind, u);
    QStringList more = {QStringLiteral("車名"), QStringLiteral("型式")};
    if (kind == 6)
        more << QStringLiteral("前々軸重") << QStringLiteral("前々軸重(Kg)") << QStringLiteral("前後軸重")
             << QStringLiteral("前後軸重(Kg)") << QStringLiteral("後前軸重") << QStringLiteral("後々軸重")
             << QStringLiteral("車両重量A");
    for (const Rule& r : kVehicleGeneral)
        if (more.contains(QString::fromUtf16(r.name)) && (r.kinds & bit(kind)) && (r.uses & use(u)))
            addOnce(out, QString::fromUtf16(r.name), d, r.valueChars, r.valueChars == 0 ? R : r.align);
    for (const QString& era : {QStringLiteral("(元号)(アルファベット)"), QStringLiteral("(元号)(漢字)")})
        addOnce(out, QStringLiteral("初度登録") + era, d, 4, R);
    if (kGeneralData & bit(kind))
        addDateFamilies(out, QStringLiteral("次回点検"), d, true, C);
}

void addVehicleData(QVector<LayoutItemName>& out, int kind, int u)
{
    const LayoutDoc d = LayoutDoc::VehicleData;
    addRules(out, kVehicleIdentity, d, kind, u);
    addRules(out, kVehicleGeneral, d, kind, u);
    addRules(out, kVehicleLayout1, d, kind, u);
    addRules(out, kVehicleLayout5, d, kind, u);
    if (kind == 12) {
        addLayout12(out);
        return;
    }
    addDateFamilies(out, QStringLiteral("受付"), d, true);
    addDateFamilies(out, QStringLiteral("初度登録"), d, false);
    if (kind == 15 || kind == 18)
        addDateFamilies(out, QStringLiteral("登録年月日"), d, true);
    if (kind == 5)
        return;
    addDateFamilies(out, QStringLiteral("有効年月日"), d, true);
    // The next inspection date is clipped centred into the narrow boxes of the general layouts.
    if (kGeneralData & bit(kind))
        addDateFamilies(out, QStringLiteral("次回点検"), d, true, C);
    for (int i = 1; i <= requestLines(kind); ++i)
        addOnce(out, QStringLiteral("依頼事項%1").arg(i), d, 50);
    // Layout 1 prints neither the settings' request lines nor the remark lines.
    if (kind == 1)
        return;
    for (int i = 1; i <= 15; ++i)
        addOnce(out, QStringLiteral("依頼欄%1").arg(i), d, 50);
    for (int i = 1; i <= 10; ++i)
        addOnce(out, QStringLiteral("備考欄%1").arg(i), d, 50);
}

void addMarks(QVector<LayoutItemName>& out, int kind, int u, int version)
{
    const LayoutDoc d = LayoutDoc::Marks;
    addRules(out, kMarks, d, kind, u);
    addDateFamilies(out, QStringLiteral("整備日"), d, true);
    addDateFamilies(out, QStringLiteral("点検日"), d, true);
    for (int i = 1; i <= specialCheckLines(kind, u, version); ++i) {
        addOnce(out, QStringLiteral("特殊な構造点検(%1)項目名").arg(i), d, 30);
        addOnce(out, QStringLiteral("特殊な構造点検(%1)記号").arg(i), d, 2);
    }
    const int others = otherCheckLines(kind, u, version);
    for (int i = 1; i <= others; ++i) {
        addOnce(out, QStringLiteral("その他点検(%1)項目名").arg(i), d, 30);
        addOnce(out, QStringLiteral("その他点検(%1)記号").arg(i), d, 2);
    }
    if (kind != 11 && kind != 14)
        for (int i = 1; i <= others; ++i)
            addOnce(out, QStringLiteral("アドバイス(%1)項目名").arg(i), d, 36);
    // Layout 15 prints the wheel-nut notice and the advice text a line an item.
    if (kind == 15)
        for (int i = 1; i <= kLayout15AdviceLines; ++i)
            addOnce(out, QStringLiteral("メンテナンスに関するアドバイス%1").arg(i), d, 44);
}

void addPartsColumn(QVector<LayoutItemName>& out, int kind, int u)
{
    const LayoutDoc d = LayoutDoc::PartsList;
    for (int n = 1; n <= kPartsLines; ++n) {
        addOnce(out, QStringLiteral("部品名(%1)").arg(n), d, 30);
        // The book's column prints the quantity ending at its item.
        addOnce(out, QStringLiteral("部品数量(%1)").arg(n), d, 6, R);
        if (kind == 15)
            addOnce(out, QStringLiteral("部品名(%1)抹消").arg(n), d, 21);
    }
    if (u == 0)
        for (int k = 1; k <= 4; ++k)
            addOnce(out, QStringLiteral("部品名(抹消線%1)").arg(k), d, 32);
}

// The axle rows of the brake test: values, units in the three unit forms, verdict and remark items.
void addAxleRows(QVector<LayoutItemName>& out, int u)
{
    const LayoutDoc d = LayoutDoc::Completion;
    static const QString kAxles[4] = {QStringLiteral("前々軸"), QStringLiteral("前後軸"),
                                      QStringLiteral("後前軸"), QStringLiteral("後々軸")};
    static const QString kValues[4] = {QStringLiteral("右"), QStringLiteral("左"), QStringLiteral("差"),
                                       QStringLiteral("差%")};
    const int axles = u == 3 ? 2 : 4;
    for (int a = 0; a < axles; ++a) {
        const QString f = kAxles[a] + QStringLiteral("制動力(");
        for (const QString& v : kValues) {
            addOnce(out, f + v + QLatin1Char(')'), d, 0);
            for (const QString& unit : {QString(), QStringLiteral("K"), QStringLiteral("N")})
                addOnce(out, f + v + QStringLiteral("単位") + unit + QLatin1Char(')'), d, 4);
        }
        addOnce(out, f + QStringLiteral("軸重%)"), d, 0);
        addOnce(out, f + QStringLiteral("軸重%単位)"), d, 4);
        if (a >= 2) {
            addOnce(out, f + QStringLiteral("軸重%単位K)"), d, 4);
            addOnce(out, f + QStringLiteral("軸重%単位N)"), d, 4);
        }
        if (u == 4) {
            addOnce(out, f + QStringLiteral("%)"), d, 4); // its unit: "%" or "N/kg"
            addOnce(out, f + QStringLiteral("==)"), d, 2);
            addOnce(out, kAxles[a] + QStringLiteral("ローラー湿潤"), d, 10);
        }
        addBrakeLimit(out, kAxles[a]);
        addOnce(out, QStringLiteral("ﾛｯｸ確認(") + kAxles[a] + QLatin1Char(')'), d, 8);
        addOnce(out, QStringLiteral("軸重不明(") + kAxles[a] + QLatin1Char(')'), d, 8);
    }
}

// Items of the frame layouts 5 and 19: the value boxes of each axle and their strike lines.
void addFrameRows(QVector<LayoutItemName>& out, int u)
{
    const LayoutDoc d = LayoutDoc::Completion;
    static const QString kAxles[4] = {QStringLiteral("前々軸"), QStringLiteral("前後軸"),
                                      QStringLiteral("後前軸"), QStringLiteral("後々軸")};
    const int axles = u == 3 ? 2 : 4;
    for (int a = 0; a < axles; ++a) {
        const QString f = kAxles[a] + QStringLiteral("制動力(");
        for (const QString& v :
             {QStringLiteral("右"), QStringLiteral("左"), QStringLiteral("差"), QStringLiteral("差%")}) {
            addOnce(out, f + v + QLatin1Char(')'), d, 0);
            addOnce(out, f + v + QStringLiteral("単位N)"), d, 4);
        }
        addOnce(out, kAxles[a] + QStringLiteral("重"), d, 0);
        for (const QString& box :
             {QStringLiteral("制動力欄"), QStringLiteral("左右差欄"), QStringLiteral("重欄")}) {
            addOnce(out, kAxles[a] + box, d, 6);
            addOnce(out, kAxles[a] + box + QStringLiteral("(斜線1)"), d, 2);
            addOnce(out, kAxles[a] + box + QStringLiteral("(斜線2)"), d, 2);
        }
        addBrakeLimit(out, kAxles[a]);
    }
    for (const QString& box :
         {QStringLiteral("制動力(手動)欄"), QStringLiteral("制動力(計)欄"), QStringLiteral("制動力(計％)欄"),
          QStringLiteral("オパシ"), QStringLiteral("黒煙"), QStringLiteral("ＣＯ"), QStringLiteral("ＨＣ")}) {
        addOnce(out, box + QStringLiteral("(斜線1)"), d, 2);
        addOnce(out, box + QStringLiteral("(斜線2)"), d, 2);
    }
}

// Struck fields F of the completion section: F + "(斜線1)" and F + "(斜線2)". Layout 19 strikes its
// empty headlamp, speedometer, side-slip and noise fields through instead of printing dashes.
void addStrikes(QVector<LayoutItemName>& out, int kind)
{
    QStringList fields = {QStringLiteral("右主灯光度欄"), QStringLiteral("左主灯光度欄"),
                          QStringLiteral("右副灯光度欄"), QStringLiteral("左副灯光度欄"),
                          QStringLiteral("指示針の振れ"), QStringLiteral("定常騒音")};
    if (kind == 19)
        fields << QStringLiteral("右主灯(取付高さ)欄") << QStringLiteral("左主灯(取付高さ)欄")
               << QStringLiteral("右主灯光軸(上下)欄") << QStringLiteral("左主灯光軸(上下)欄")
               << QStringLiteral("右主灯光軸(左右)欄") << QStringLiteral("左主灯光軸(左右)欄")
               << QStringLiteral("補助前照灯") << QStringLiteral("速度計の誤差")
               << QStringLiteral("速度表示灯の誤差") << QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ")
               << QStringLiteral("警音器") << QStringLiteral("排気騒音");
    for (const QString& f : fields) {
        addOnce(out, f + QStringLiteral("(斜線1)"), LayoutDoc::Completion, 2);
        addOnce(out, f + QStringLiteral("(斜線2)"), LayoutDoc::Completion, 2);
    }
}

// The inspection date and its two bracketed copies, each in the three families.
void addInspectionDates(QVector<LayoutItemName>& out)
{
    const LayoutDoc d = LayoutDoc::Completion;
    addDateFamilies(out, QStringLiteral("検査年月日"), d, true);
    for (int n = 1; n <= 2; ++n) {
        addOnce(out, QStringLiteral("検査年月日%1(元号)(アルファベット)").arg(n), d, 4, R);
        addOnce(out, QStringLiteral("検査年月日%1(元号)(漢字)").arg(n), d, 4, R);
        // A copy's parts carry its brackets and their own units: "(令和99年", "12月", "31日)".
        const std::pair<QString, int> parts[3] = {
            {QStringLiteral("(年)"), 9}, {QStringLiteral("(月)"), 4}, {QStringLiteral("(日)"), 5}};
        for (const auto& [p, chars] : parts) {
            const QString f = QStringLiteral("検査年月日") + p + QString::number(n);
            addOnce(out, f, d, chars, R);
            addOnce(out, f + QStringLiteral("(元号)(アルファベット)"), d, chars, R);
            addOnce(out, f + QStringLiteral("(元号)(漢字)"), d, chars, R);
        }
    }
}

// Tread and lining values of each wheel, inner and outer tyre of a double-tyre axle; on layout 14 the
// headings that take the "○" of an axle's side with the smaller value.
void addTyres(QVector<LayoutItemName>& out, int kind, int u)
{
    const LayoutDoc d = LayoutDoc::Completion;
    for (int a = 0; a < 4; ++a) {
        if (u == 3 && a >= 2)
            continue;
        const QString axle = QString::fromUtf16(kAxleNames[a]);
        for (const QString& side : {QStringLiteral("左"), QStringLiteral("右")}) {
            const QString p = QLatin1Char('(') + axle + side + QLatin1Char(')');
            addOnce(out, QStringLiteral("ﾀｲﾔ") + p, d, 6, R);
            addOnce(out, QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("内"), d, 6, R);
            addOnce(out, QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("外"), d, 6, R);
            addOnce(out, QStringLiteral("ﾗｲﾆﾝｸﾞ") + p, d, 6, R);
        }
        if (kind == 14 && u != 3)
            for (WheelHeading h : {WheelHeading::Tread, WheelHeading::Lining})
                for (bool right : {false, true})
                    addOnce(out, wheelHeadingItem(h, a, right), d, 2);
    }
}

void addCompletion(QVector<LayoutItemName>& out, int kind, int u)
{
    const LayoutDoc d = LayoutDoc::Completion;
    const bool frame = (kFrameCompletion & bit(kind)) != 0;
    addRules(out, kCompletionBoth, d, kind, u);
    if (frame) {
        addRules(out, kCompletionFrame, d, kind, u);
        addFrameRows(out, u);
        // The frame layouts have no vehicle-data next inspection: the completion part prints it.
        addDateFamilies(out, QStringLiteral("次回点検"), d, true, C);
    }
    addRules(out, kCompletionGeneral, d, kind, u);
    addAxleRows(out, u);
    addStrikes(out, kind);
    addInspectionDates(out);
    for (int i = 1; i <= 3; ++i) {
        addOnce(out, QStringLiteral("黒煙%1回目").arg(i), d, 0, R);
        addOnce(out, QStringLiteral("黒煙%1回目単位").arg(i), d, 4);
        addOnce(out, QStringLiteral("オパシ%1回目").arg(i), d, 0, R);
        addOnce(out, QStringLiteral("オパシ%1回目単位").arg(i), d, 4);
    }
    for (int i = 1; i <= 23; ++i)
        addOnce(out, QStringLiteral("新完検目視(%1)").arg(i), d, 2);
    // The lock marks end at their items on layout 4 and on layout 5's business book.
    const ItemAlign lock = kind == 4 || (kind == 5 && u == 2) ? R : L;
    // Each prints "ﾛｯｸ".
    for (int i = 1; i <= 9; ++i)
        addOnce(out, QStringLiteral("ブレーキロック%1").arg(i), d, 3, lock);
    for (int i : {1, 3, 5, 7})
        addOnce(out, QStringLiteral("ブレーキロック軸%1").arg(i), d, 3, lock);
    for (int i = 1; i <= 6; ++i)
        addOnce(out, QStringLiteral("ﾄﾗｸﾀ枠%1").arg(i), d, 2);
    for (int i = 1; i <= 10; ++i)
        addOnce(out, QStringLiteral("分離ﾌﾞﾚｰｷ枠%1").arg(i), d, 2);
    for (int n = 3; n <= 7; ++n)
        for (int k = 1; k <= n; ++k)
            addOnce(out, QStringLiteral("走行テスト%1-%2").arg(n).arg(k), d, 20);
    addTyres(out, kind, u);
}

} // namespace

QVector<LayoutItemName> recordBookItemNames(int kind, int u, int version)
{
    QVector<LayoutItemName> out;
    if (kind < 0 || kind > 21 || u < 0 || u > 4)
        return out;
    addVehicleData(out, kind, u);
    addMarks(out, kind, u, version);
    addCompletion(out, kind, u);
    addPartsColumn(out, kind, u);
    alignForLayout(out, kind);
    return out;
}

LayoutItemName brakeLimitItem(const QString& axleStem)
{
    // "0.78N/kg以下": twelve columns, starting the print's shift left of the item; the kg form ("8%以下")
    // starts at the item, inside the same room.
    LayoutItemName n{QStringLiteral("8%以下(") + axleStem + QLatin1Char(')'), LayoutDoc::Completion, 12};
    n.leadMm = kBrakeLimitNShiftMm;
    return n;
}

ItemAlign layoutAlign(int kind, const QString& name, ItemAlign tableAlign)
{
    for (const AlignRule& r : kLayoutAlign)
        if (name == QString::fromUtf16(r.name) && kind >= 0 && kind <= 21 && (r.kinds & bit(kind)))
            return r.align;
    return tableAlign;
}

QString serviceMarkItem(const QString& listItem)
{
    return listItem + QStringLiteral("(SK)");
}

bool printsServiceMarks(int use)
{
    return use == 0 || use == 1;
}

QString wheelHeadingItem(WheelHeading heading, int axle, bool rightSide)
{
    const QString stem = heading == WheelHeading::Tread ? QStringLiteral("タイヤの残り溝")
                                                        : QStringLiteral("ライニング、パッドの残厚");
    return stem + QLatin1Char('(') + QString::fromUtf16(kAxleNames[qBound(0, axle, 3)]) +
           (rightSide ? QStringLiteral("輪左右右)") : QStringLiteral("輪左右左)"));
}

QVector<LayoutItemName> periodicSheetItemNames(int u, int version)
{
    QVector<LayoutItemName> out;
    if (u < 0 || u > 4)
        return out;
    addRules(out, kPeriodicSheet, LayoutDoc::PeriodicSheet, 0, u);
    QVector<LayoutItemName> book;
    addMarks(book, 0, u, version);
    addPartsColumn(book, 0, u);
    alignForLayout(book, 0);
    merge(out, book);
    return out;
}

QVector<LayoutItemName> periodicFileItemNames(int kind, int u, int version, bool statutory)
{
    QVector<LayoutItemName> out;
    if (kind < 0 || kind > 21 || u < 0 || u > 4)
        return out;
    // The plain, (関東) and (大阪) statutory files are also the sheets of their own.
    if (statutory && (kind == 0 || kind == 7 || kind == 15))
        out = periodicSheetItemNames(u, version);
    // With the record book set for periodic inspections, the edition's vehicle data, marks and parts
    // column print here (of the vehicle data only the identity on a statutory inspection, but on the
    // layouts with routines of their own); a periodic inspection has no completion section.
    QVector<LayoutItemName> book;
    if (statutory && !printsWholeVehicleDataWhenPeriodic(kind))
        addPeriodicVehicleData(book, kind, u);
    else
        addVehicleData(book, kind, u);
    addMarks(book, kind, u, version);
    addPartsColumn(book, kind, u);
    alignForLayout(book, kind);
    // What the book prints only on a vehicle inspection never prints here.
    book.erase(
        std::remove_if(book.begin(), book.end(),
                       [](const LayoutItemName& n) { return printedOnlyOnAVehicleInspection(n.name); }),
        book.end());
    merge(out, book);
    // The layout's own alignments hold for the sheet's items too (its chief mechanic is centred where
    // the book's is).
    for (LayoutItemName& n : out)
        layoutOwnAlign(n, kind);
    return out;
}

QString layoutPairLead(const QString& name)
{
    static const QString quantity = QStringLiteral("部品数量(");
    if (!name.startsWith(quantity) || !name.endsWith(u')'))
        return {};
    bool number = false;
    name.mid(quantity.size(), name.size() - quantity.size() - 1).toInt(&number);
    return number ? QStringLiteral("部品名(") + name.mid(quantity.size()) : QString();
}

QStringList partsSlipA4Fields()
{
    return QStringLiteral(
               "登録番号:初度登録:車名:型式:エンジン:車台番号:入庫日:整備日:整備者:お客様名:お客様住所:"
               "部品名L:数量L:部品名R:数量R")
        .split(QLatin1Char(':'));
}

QVector<LayoutItemName> partsSlipItemNames(bool blankA4)
{
    QVector<LayoutItemName> out;
    if (!blankA4) {
        const LayoutDoc d = LayoutDoc::PartsSlip;
        addOnce(out, QStringLiteral("車両登録番号"), d, 21);
        addOnce(out, QStringLiteral("初度登録(年)"), d, 0);
        addOnce(out, QStringLiteral("初度登録(月)"), d, 0);
        for (const QString& p : {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")})
            addOnce(out, QStringLiteral("入庫年月日") + p, d, 0);
        addOnce(out, QStringLiteral("型式"), d, 20);
        addOnce(out, QStringLiteral("車名"), d, 20);
        addOnce(out, QStringLiteral("使用者氏名1"), d, 42);
        addOnce(out, QStringLiteral("使用者氏名2"), d, 42);
        addOnce(out, QStringLiteral("原動機の型式"), d, 18);
        addOnce(out, QStringLiteral("車台番号"), d, 20);
        for (int i = 1; i <= 3; ++i)
            addOnce(out, QStringLiteral("使用者住所%1").arg(i), d, 42);
        for (int k = 1; k <= kSlipLines; ++k) {
            addOnce(out, QStringLiteral("部品名(%1)").arg(k), d, 30);
            addOnce(out, QStringLiteral("部品数量(%1)").arg(k), d, 6);
        }
        return out;
    }
    const LayoutDoc d = LayoutDoc::PartsSlipA4;
    addOnce(out, QStringLiteral("項目名(タイトル)"), d, 14);
    for (const QString& f : partsSlipA4Fields()) {
        addOnce(out, QStringLiteral("外枠1(") + f + QLatin1Char(')'), d, 0);
        addOnce(out, QStringLiteral("外枠2(") + f + QLatin1Char(')'), d, 0);
        addOnce(out, QStringLiteral("横線1(") + f + QLatin1Char(')'), d, 0);
        addOnce(out, QStringLiteral("横線2(") + f + QLatin1Char(')'), d, 0);
        addOnce(out, QStringLiteral("項目名(") + f + QLatin1Char(')'), d, 0);
    }
    for (const QString& f : {QStringLiteral("登録番号"), QStringLiteral("初度登録"), QStringLiteral("入庫日"),
                             QStringLiteral("整備日"), QStringLiteral("整備者"), QStringLiteral("車名"),
                             QStringLiteral("型式"), QStringLiteral("お客様名"), QStringLiteral("エンジン"),
                             QStringLiteral("車台番号"), QStringLiteral("お客様住所")})
        addOnce(out, f, d, 0);
    // A part's name keeps within its column of the form (10 pt, 102 mm).
    for (int k = 1; k <= kSlipLines; ++k) {
        addOnce(out, QStringLiteral("部品名(%1)").arg(k), d, 48);
        addOnce(out, QStringLiteral("部品数量(%1)").arg(k), d, 0);
    }
    return out;
}

} // namespace lm::print
