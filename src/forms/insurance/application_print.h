#pragma once
// The compulsory-insurance application on paper: the values the form prints (as the screen shows them),
// every item with its text and placement, and the drawing of those items on the open document.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::forms
{

struct ApplicationValues {
    bool ja = false;
    bool orderOutside = false; // PRTINIT 受注番号欄外印字
    bool usedNewPrint = false; // PRTINIT 中古新規印字
    bool noPlates = false;     // 中古新規
    QString orderNo;
    QDate applied;
    QString regNo;
    bool regNoHidden = false; // 印字しない beside the registration number
    QString class1, class2;
    QDate start, end;
    QString periodText, periodValue; // the chosen period's text and value columns
    QString base;
    QString jaCode;
    bool expiryHidden = false; // 印字しない beside the inspection expiry
    QDate expiry;
    double premium = 0;
    QString address, kana, name, representative, phone, chassis;
    QString jaBranch, jaCoop, jaChassisCode, promoter;
    int relation = -1; // 0 組合員, 1 組合員外
    QString specialUse;
    double fee = 0, net = 0;
    QStringList agencyCodes;
};

// How an item prints: text from the item's X (uncut), a text ending there, or a circle around the item.
struct ApplicationItem {
    enum Kind { Text, Right, Circle };
    Kind kind = Text;
    QString item;
    QString text;
    // The last line of a name or an address: what is left of it, kept within this many full-width
    // characters (set smaller, then cut); 0 for the other texts.
    int withinChars = 0;
    // The text goes on at the next item: the lines of one name or address, printed together (set
    // smaller together before the last is cut).
    bool continues = false;
    bool operator==(const ApplicationItem&) const = default;
};
QVector<ApplicationItem> Application_Items(const ApplicationValues& v);

// Prints the items on the open document (layout loaded, offsets set) and ends it: true when the document
// reached the printer, the PDF writer or the preview.
bool Application_Print(const QVector<ApplicationItem>& items);

} // namespace lm::forms
