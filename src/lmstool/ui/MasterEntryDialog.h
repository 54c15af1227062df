#pragma once
// The master entry dialog of the master maintenance screen: adds, changes or deletes one row of the work,
// parts, visual-item or request-item table the screen shows. It writes the row itself (after the lock
// wait, in one transaction) and tells the screen whether it did, and which code the row has.

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lm
{

class ImNumber;
class ImText;

class MasterEntryDialog : public QDialog
{
    Q_OBJECT
public:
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

    explicit MasterEntryDialog(QWidget* owner = nullptr);
    // Shows the dialog modally until the row is written or the user gives up.
    Answer run(const Request& request);

    ImText* codeField() const { return code_; }
    ImText* nameField() const { return name_; }
    ImNumber* priceField() const { return price_; }
    QCheckBox* flagBox(int i) const { return flags_[size_t(i)]; }
    // The OK button's command: checks, asks (delete) and writes.
    void ok();

private:
    bool hasFlags() const;
    Request req_;
    Answer answer_;
    QLabel* heading_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* priceLabel_ = nullptr;
    ImText* code_ = nullptr;
    ImText* name_ = nullptr;
    ImNumber* price_ = nullptr;
    std::array<QCheckBox*, 5> flags_{};
    QPushButton* okButton_ = nullptr;
};

} // namespace lm
