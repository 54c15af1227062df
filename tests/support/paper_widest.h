#pragma once
// The records of a job at their widest for the paper checks: every text at the longest its field takes
// and every number at its largest, shared by the documents that print the same fields.

#include "print/box_limits.h"
#include "support/paper_check.h"

#include <QString>
#include <QStringList>
#include <type_traits>

namespace lm::test
{

// The user and the requester of a customer row at their widest: what their boxes take, from the table of
// printed items.
template <class Customer> void PaperWidest_Contact(Customer& c)
{
    c.使用者 = c.依頼者 = PaperWide(print::Box_Limit(print::Box::CustomerName).chars);
    c.使用者住所 = c.依頼者住所 = PaperWide(print::Box_Limit(print::Box::CustomerAddress).chars);
    c.依頼者電話 = QString(13, u'8');
}

// The longest values an older database holds for them (boxes and masters took any length before their
// limits): each document fits them to their items and names the cut.
inline constexpr int kStoredLongestName = 80, kStoredLongestAddress = 120;
template <class Customer> void PaperStoredLongest_Contact(Customer& c)
{
    c.使用者 = c.依頼者 = PaperWide(kStoredLongestName);
    c.使用者住所 = c.依頼者住所 = PaperWide(kStoredLongestAddress);
}

// A name or an address of `chars` characters, each another, so that a dropped or cut character shows.
inline QString PaperDistinct(int chars, const QString& head = QStringLiteral("東京都"))
{
    QString t = head;
    for (int k = 0; t.size() < chars; ++k)
        t += QChar(0x4E00 + k);
    return t.left(chars);
}
// The texts of the printed pages joined, to look for a value printed over several lines.
template <class Pages> QString PaperJoined(const Pages& pages)
{
    QString joined;
    for (const auto& page : pages)
        for (const auto& op : page)
            if (op.kind == std::decay_t<decltype(op)>::Text)
                joined += op.text;
    return joined;
}

// The model's identity, sizes and weights at their widest.
template <class Model> void PaperWidest_Model(Model& m)
{
    m.型式 = PaperWidest(print::Box::CarModelType);
    m.原動機型式 = PaperWidest(print::Box::EngineModel);
    m.型式指定 = QStringLiteral("88888");
    m.類別区分 = QStringLiteral("8888");
    m.排気量 = QStringLiteral("88.888");
    m.定員1 = 98; // 99 is the master's "not known"
    m.積載量1 = 99998;
    m.車両重量 = 99998;
    m.総重量1 = 99998;
    m.長さ = m.幅 = m.高さ = 9999;
    m.前前軸重 = m.前後軸重 = m.後前軸重 = m.後後軸重 = 9999;
}

// The named other checks, the advice lines and their marks at their widest.
template <class Kensa> void PaperWidest_Checks(Kensa& k)
{
    // Seven other checks and advice lines (the trailers' later editions have seven) and the three special
    // structures, each name as the table's box takes it.
    for (int i = 0; i < 7; ++i) {
        k.その他点検名[size_t(i)] = PaperWide(print::Box_Limit(print::Box::OtherCheckName).chars);
        k.アドバイス[size_t(i)] = PaperWidest(print::Box::AdviceName);
    }
    k.その他点検記号 = QStringLiteral("AAAAAAA");
    for (QString& name : k.特殊点検名)
        name = PaperWidest(print::Box::SpecialCheckName);
    k.特殊点検記号 = QStringLiteral("AAA");
}

} // namespace lm::test
