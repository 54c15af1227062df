#pragma once
// The weight-tax payment slip: which regional layout and paper a job prints on, the submission-date items
// a layout gains, the user's address split over the slip's lines, every item printed with its text and
// alignment, and the print of those items on the target.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace lm::forms
{

// Slip styles of registered vehicles (PRTINIT [印字条件4] 重量税様式(軽以外)), numbered like the regions.
enum SlipStyle : int {
    StyleNotSet = -1,
    StyleHokkaido = 0,
    StyleTohoku = 1,
    StyleNiigata = 2,
    StyleKanto = 3,
    StyleChubu = 4,
    StyleKinki = 5,
    StyleChugoku = 6,
    StyleShikoku = 7,
    StyleKyushu = 8,
    StyleOkinawa = 9,
};

// Paper-table rows of the two slips.
inline constexpr int kSlipPaper = 11;      // 重量税納付書
inline constexpr int kLightSlipPaper = 12; // 重量税納付書(軽新様式)

struct SlipLayout {
    QString name; // layout file without ".txt"
    int paperIndex = kSlipPaper;
    bool light = false; // the light-vehicle offsets 重量軽左右/上下, else 重量軽以外左右/上下
};
// The layout of a job: by mode, style, the 中部 one-paper setting, the vehicle's use (business) and the
// 新規 slip kind chosen for a vehicle without plates.
SlipLayout JuryoSlip_Layout(int mode, int style, bool chubuOnePaper, bool business, bool newSlip);

// The three submission-date lines a layout without "提出日(日)" gains (none for the layouts whose paper
// has no such field).
QStringList JuryoSlip_SubmissionLines(const QString& layoutName);

// Where the address prints: item name and text, one to two entries.
struct SlipText {
    QString item;
    QString text;
    int align = 0; // 0 left from the item's X, 1 ending at it
    // The text goes on at the next item: the two lines of the address, printed together (set smaller
    // together before the second is cut).
    bool continues = false;
    bool operator==(const SlipText&) const = default;
};
QVector<SlipText> JuryoSlip_Address(const QString& address, bool layoutHasLine1);

// What the slip prints, as the screen shows it.
struct SlipValues {
    int mode = 0;
    int style = 0;
    QDate submission;          // invalid: none
    bool noPlates = false;     // 中古新規
    bool usedNewPrint = false; // PRTINIT [印字条件1] 中古新規印字
    QString name, address;
    bool layoutHasLine1 = false; // the loaded layout has "使用者住所1"
    QString carIdDisp;
    QString chassis;
    int years = 1;
    int64_t tax = 0;
    bool zeroTaxPrint = false; // PRTINIT 重量税額0円印字
    int use = 0;
    int cls = 0;
    int32_t weight = 0;
    int inspectionKind = 0; // 0 新規·持込 … 4 継続·指定
    QStringList company;    // lines 0 to 4 of 重量税会社名
};
// The items in print order.
QVector<SlipText> JuryoSlip_Items(const SlipValues& v);

// Prints the items on the open document (layout loaded, offsets set).
void JuryoSlip_Draw(const QVector<SlipText>& items);

} // namespace lm::forms
