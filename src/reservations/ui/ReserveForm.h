#pragma once
// 予約登録 / 予約車両情報: one vehicle booked into the workshop, or its booking corrected. The screen copies
// its fields into the entry snapshot, runs the entry rule of the event and applies what it returns;
// registration and cancel close it back to the day schedule or the status list.

#include "lmstool/ui/screen.h"
#include "reservations/reserve_entry.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace lm
{
class ImDate;
class ImNumber;
class ImText;
class ImTime;
} // namespace lm

namespace lm::reservations
{

class ReserveForm : public Screen
{
    Q_OBJECT
public:
    ReserveForm();

    // What the opener hands: a new reservation (its day and slot) or the correction of one, and where
    // the screen returns.
    void prepare(const ReserveHandover& handover) { handover_ = handover; }
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();
    void SSCommand1_Click(int index);
    // Opens the code list of a code field (0, 4, 5, 15, 17; any other index does nothing).
    void CodeField_Open(int index);

    const ReserveEntry& entry() const { return e_; }
    // The postal-code lookup the screen runs (the lookup dialog; tests put their own in).
    PostalLookup postalLookup;

    std::array<ImText*, 21> imText1{};
    std::array<ImDate*, 3> imDate1{};
    ImTime* imTime1 = nullptr;
    ImNumber* ImNumber1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An outcome's close waits for the handler that asked for it to return.
    void closeByOutcome() override;

private:
    ReserveHandover handover_;
    int textIndexOf(const QObject* o) const;
    // The control of a field the rules name; nothing for none.
    QWidget* widgetOf(const std::optional<ReserveField>& field) const;
    // The field a watched control is; nothing for a control the rules do not name.
    std::optional<ReserveField> fieldOf(const QObject* o) const;
    void read();
    void apply();
    // Runs one rule over the snapshot and applies what it left there (fields, focus, beep).
    void run(const std::function<void()>& rule);
    // A rule that may end the screen: its outcome closes it after the rule's fields are shown.
    void runToEnd(const std::function<ScreenOutcome<>()>& rule);
    void textChanged(int index);
    void focusIn(const ReserveField& name);
    void focusOut(const ReserveField& name);
    void enterPressed(const ReserveField& name);
    void closeScreen();

    ReserveEntry e_;
    std::optional<ReserveField> current_; // the field that has the focus and has not been left yet
    bool firstActivation_ = true;
    bool applying_ = false;
    bool busy_ = false;
    bool closing_ = false;
    bool DateEditing = false, TimeEditing = false;
};

} // namespace lm::reservations
