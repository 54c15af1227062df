#include "store/job_rows.h"

namespace lm
{

void Index_MergePacked(IndexRec& row, const IndexRec& base, const IndexRec& edited, const IndexRec& now)
{
    Row_MergeBits(row.進捗状況1, base.進捗状況1, edited.進捗状況1, now.進捗状況1);
    Row_MergeBits(row.進捗状況2, base.進捗状況2, edited.進捗状況2, now.進捗状況2);
    Row_MergeBits(row.汎用フラグ1, base.汎用フラグ1, edited.汎用フラグ1, now.汎用フラグ1);
    Row_MergeBits(row.汎用フラグ2, base.汎用フラグ2, edited.汎用フラグ2, now.汎用フラグ2);
}

void Kokyaku_MergePacked(KokyakuRec& row, const KokyakuRec& base, const KokyakuRec& edited,
                         const KokyakuRec& now)
{
    Row_MergeBits(row.進捗状況1, base.進捗状況1, edited.進捗状況1, now.進捗状況1);
    Row_MergeBits(row.進捗状況2, base.進捗状況2, edited.進捗状況2, now.進捗状況2);
}

void Sharyo_MergePacked(SharyoRec& row, const SharyoRec& base, const SharyoRec& edited, const SharyoRec& now)
{
    Row_MergeChars(row.記録簿その他, base.記録簿その他, edited.記録簿その他, now.記録簿その他);
}

void Kensa_MergePacked(KensaRec& row, const KensaRec& base, const KensaRec& edited, const KensaRec& now)
{
    Row_MergeChars(row.入検目視, base.入検目視, edited.入検目視, now.入検目視);
    Row_MergeChars(row.整備結果, base.整備結果, edited.整備結果, now.整備結果);
    Row_MergeChars(row.完検目視, base.完検目視, edited.完検目視, now.完検目視);
    Row_MergeChars(row.特殊点検記号, base.特殊点検記号, edited.特殊点検記号, now.特殊点検記号);
    Row_MergeChars(row.その他点検記号, base.その他点検記号, edited.その他点検記号, now.その他点検記号);
    Row_MergeElements(row.特殊点検名, base.特殊点検名, edited.特殊点検名, now.特殊点検名);
    Row_MergeElements(row.その他点検名, base.その他点検名, edited.その他点検名, now.その他点検名);
    Row_MergeElements(row.アドバイス, base.アドバイス, edited.アドバイス, now.アドバイス);
    Row_MergeElements(row.パッド残り, base.パッド残り, edited.パッド残り, now.パッド残り);
    Row_MergeElements(row.タイヤ溝, base.タイヤ溝, edited.タイヤ溝, now.タイヤ溝);
    Row_MergeElements(row.パッド新品, base.パッド新品, edited.パッド新品, now.パッド新品);
    Row_MergeElements(row.タイヤ新品, base.タイヤ新品, edited.タイヤ新品, now.タイヤ新品);
    Row_MergeElements(row.ブレーキロック, base.ブレーキロック, edited.ブレーキロック, now.ブレーキロック);
    Row_MergeElements(row.Wタイヤ, base.Wタイヤ, edited.Wタイヤ, now.Wタイヤ);
    Row_MergeElements(row.HLT_OVS, base.HLT_OVS, edited.HLT_OVS, now.HLT_OVS);
    // Each stage's verdict word holds a field per test: a save changes the fields of its own tests.
    for (size_t stage = 0; stage < row.判定.size(); ++stage)
        Row_MergeBits(row.判定[stage], base.判定[stage], edited.判定[stage], now.判定[stage]);
}

void Shashu_MergePacked(ShashuRec& row, const ShashuRec&, const ShashuRec&, const ShashuRec&)
{
    CarModel_NormalizeSideSlip(row, 0);
}

} // namespace lm
