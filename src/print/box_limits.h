#pragma once
// What a box takes, its paper prints: for each printed item that a box of a screen, a master or an
// import feeds, the item's capacity as the item counts it, and the boxes that feed it. A box's limit is
// derived from this table (the smallest capacity of the items it feeds), never written box by box, and the
// paper tests fill each item at its capacity from here.

#include <QString>
#include <QVector>

namespace lm::print
{

// The boxes whose values print.
enum class Box {
    CertificateNumber, // 保適: 証書番号 of an insurance row
    CertificateUser,   // 保適: 使用者の氏名又は名称
    InsurerName, // 損保マスター: 損保会社名(略称), the insurer the certificate's insurance rows name
    CustomerName, // 受付, 予約 and マスター > 顧客: 使用者, 依頼者 (and the readers' and ai21's names)
    CustomerAddress, // 受付, 予約 and マスター > 顧客: 使用者住所, 依頼者住所 (and theirs)
    DmMessage,       // ＤＭ: お客様へのﾒｯｾｰｼﾞ (its print lines)
    DmMessageLater,  // ＤＭ: the same message for 後日整備, whose postcard prints fewer lines
    Chassis,         // 受付 and 自賠責: 車台番号 (and the readers' and ai21's)
    InsuranceAddress, // 自賠責: 申込人・保険契約者 住所
    InsuranceKana,    // 自賠責: フリガナ
    InsuranceName,    // 自賠責: 氏名
    InsuranceRep,     // 自賠責: 法人代表者
    EstBasicName,     // 見積 > 項目登録 and 見積設定 > 基本料金: 項目名
    EstOtherName,     // 見積 > 項目登録 and 見積設定 > その他整備: 項目名
    EstExpenseName,   // 見積 > 項目登録 and 見積設定 > 諸費用: 項目名
    EstDiscountName,  // 見積 > 項目登録 and 見積設定 > 値引き: 項目名
    OcrName,          // ＯＣＲ申請書: the parties' 氏名又は名称 (over two lines)
    OcrAddress,       // ＯＣＲ申請書: the parties' 住所 (over two lines)
    OtherCheckName, // 記録シート and マスター > M目視８０: その他点検の項目名 (and e-CRB's and TECSET's)
    SpecialCheckName, // 記録シート and マスター > M目視８１: 特殊な構造・装置の点検項目名
    AdviceName, // 記録シート and マスター > M目視８２: メンテナンスに関するアドバイスの項目名
    WorkName, // 記録シート > 作業指示入力 and マスター > 作業指示・依頼事項: 作業名称
    PartName,          // 記録シート > 交換部品入力 and マスター > 交換部品: 部品名称
    EngineModel,       // 受付 and マスター > 車種: 原動機型式 (and the QR and car-deed readers')
    BookCompany,       // 印字設定: 記録簿の会社名 (a line each)
    BookRequestLines,  // 印字設定: 依頼事項欄 (a line each)
    BookRemarkLines,   // 印字設定: 備考欄 (a line each)
    TallyRemarks,      // 保険料集計表: 備考 (a line each)
    ShopName,          // 受付 and マスター > 受付店舗: 受付店舗
    ClerkName,         // 受付 and マスター > 受付者: 受付者
    InspectorName,     // 記録簿印刷 and マスター > 検査員: 検査員 (each of the three)
    ChiefName,         // 記録簿印刷 and マスター > 整備主任者: 整備主任者
    DieselVisualText,  // 印字設定: 視認文字(ディーゼル), a diesel's smoke seen
    DesignationNo,     // 印字設定 > 保適関連: 指定番号
    OverScaleText,     // 印字設定: 光度値オーバースケール時の文字
    WetRollerText,     // 印字設定: ブレーキローラー湿潤時の文字
    BookTitleText,     // 印字設定: 備考左下(左)・(右)、備考右下のタイトル
    ClientSameText,    // 印字設定: 依頼者＝使用者の同一文字
    InspectKindText,   // 印字設定: 点検種別に印字する文字
    HearingText,       // 印字設定: 聴感文字
    AuxVisualText,     // 印字設定: 視認文字(補助灯)
    LockText,          // 印字設定: ブレーキロック文字
    LampValueText,     // 印字設定: すれ違い主灯・4灯・走行灯副灯・H測定不可の文字
    NaText,            // 印字設定: 非該当文字
    NewTyreText,       // 印字設定: タイヤ/パッドの新品の文字
    FuelTankText,      // 印字設定: 燃料タンク印字対象車のその他欄の文字
    TargetVehicleText, // 印字設定 > 保適関連: 検査対象自動車
    OrderNumber,       // 受付 and 記録簿印刷: 受注番号
    JaBranchNo,        // 印字設定 > 重量税・自賠責: JA共済組合番号
    JaCoopName,        // 印字設定 > 重量税・自賠責: JA共済組合名称
    CarName,           // マスター > 車名: 車名 (the maker the car model names)
    BodyShape,         // マスター > 車体形状: 車体形状
    OcrOfficeName, // 印字環境 > 継続検査関連: ＯＣＲ申請書の事業所名 (the addressee office)
    DmHonorific,  // 印字環境 > 重量税・自賠責・ＤＭ: ＤＭ宛名の敬称
    CarModelType, // 受付 and マスター > 車種: 車両型式 (型式)
    CommonName,   // 受付 and マスター > 車種: 通称名
    EstCompany,   // 見積設定: 印字する事業者の名称 (a line each)
    HotekiCompany, // 印字設定 > 保適関連: 事業者の名称、事業場の名称と所在地 (a line each)
    OfficeName, // マスター > 陸運支局名, 受付 and 予約: 支局名 (the registration number's office)
    InsurerFormalName, // 損保マスター: 正式名称 (and マスター > 損保会社 (e-JIBAI), whose names it takes)
    BaseLocation, // マスター > 本拠地, 損保関係 > 使用本拠地, 受付 and 自賠責: 使用の本拠地
    SpecialUse, // マスター > 特種用途: 名称, the special uses the application lists
    WeightTaxAgent, // 印字環境 > 重量税・自賠責・ＤＭ: 備考欄または代理人名称 (a line each)
    OcrCompanyLines, // 印字環境 > 継続検査関連: ＯＣＲ申請書の事業者の文字 (a line each)
    OcrExamineeName,    // 印字環境 > 継続検査関連: 受検者の氏名または名称 (a line each)
    OcrExamineeAddress, // 印字環境 > 継続検査関連: 受検者の住所 (a line each)
};

// How an item counts what it holds: characters, half-width columns (a full-width character counts two,
// as its CP932 bytes do), or print lines.
enum class Count { Chars, Columns, Lines };

struct PrintedItem {
    QString document; // the document that prints it
    QString item;     // the item, as its layout or print names it
    int capacity = 0; // what it holds, counted in `count`
    Count count = Count::Chars;
    QVector<Box> fedBy; // the boxes whose value it prints
    QString boxes;      // the same boxes as the clerk knows them (screen > box)
};

// The table: every printed item a box feeds.
const QVector<PrintedItem>& PrintedItems();

// The limit of a box: of every way its items count, the smallest capacity of the items it feeds that
// count so (0: no item counts so). A box holds to each.
struct BoxLimit {
    int chars = 0;
    int columns = 0;
    int lines = 0;
};
BoxLimit Box_Limit(Box box);
// The most columns (CP932 bytes, as ImText counts its limit) a box takes: its columns, or twice its
// characters where only characters bound it.
int Box_LimitBytes(Box box);
// The head of a text that a box takes: its columns and its characters, as a screen's box holds to them
// (BoxEntry_Take). An import that fills the box's value without the box (a dealer host's answer, a
// reader's record) takes it through this too, and `Box_Holds` says whether the text is taken whole.
QString Box_Head(Box box, const QString& text);
bool Box_Holds(Box box, const QString& text);
// What a box takes, as the clerk is told it: 「25文字」, or 「全角10文字(半角20文字)」 where columns bound
// it.
QString Box_Room(Box box);
// A box of several lines whose lines print one an item (the print settings' company, request and remark
// lines): at most its `lines`, each line held by the box's characters and columns.
bool Box_HoldsLines(Box box, const QString& text);
// What such a box takes, as the clerk is told it: 「1行23文字・5行」, or 「5行」 where only its lines bound
// it.
QString Box_LinesRoom(Box box);
// The characters a print line of the DM message holds.
inline constexpr int kDmLineChars = 24;

} // namespace lm::print
