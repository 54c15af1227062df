#pragma once
// What the master entry dialog is asked and answers: the operation on one row of the work, parts,
// visual-item or request-item table, and whether the row was written.

#include <QString>
#include <array>
#include <optional>

namespace lm
{

struct MasterEntry {
    enum Operation { Add = 0, Change = 1, Delete = 2 };
    struct Request {
        int kind = 0; // 0 work, 1 parts, 2 request items, 15/16/17 visual items of M目視８０/８１/８２
        QString masterFile; // in the database folder
        QString title;      // 作業指示, 交換部品, 目視点検項目, 依頼事項
        int codeMax = 15;
        QString nameCaption, nameColumn;
        QString priceCaption, priceColumn; // empty: the table has no price
        QString table;                     // the table shown: it receives a new row
        int nameMax = 50;
        int operation = Add;
        // The current row (change and delete).
        QString code, name;
        qint64 price = 0;
        std::optional<std::array<int, 5>> flags; // 記録簿印字, 自家用乗用, 自家用貨物, 事業用, トレーラー
    };
    struct Answer {
        bool done = false; // the row was written
        QString code;      // of the row added or changed
    };
};

} // namespace lm
