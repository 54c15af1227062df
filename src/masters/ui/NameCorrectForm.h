#pragma once
// The screen "車名・車体形状自動変換名称の修正": the kind to correct (car names, body shapes and, with the
// e-JIBAI link, the e-JIBAI car names), its rows with the converted name editable (a choice of the master's
// names for the first two), 登録 of the shown kind and 終了, which waits for the e-JIBAI file.

#include "lmstool/ui/screen.h"
#include "masters/name_correct.h"

#include <array>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace lm::masters
{

class NameCorrectForm : public Screen
{
    Q_OBJECT
public:
    NameCorrectForm();
    void Form_Load() override;
    void Form_Activate();
    void Combo1_Click();
    void SSCommand1_Click(int index);
    // A cell changed since the list was loaded or last registered.
    bool hasUnsavedEntries() const override;

    const QVector<NcRow>& rows() const { return nc.ConvRows; }
    int shownKind() const { return nc.ShownKind; }

    QComboBox* Combo1 = nullptr;
    QTableWidget* TDBGrid1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};

private:
    void showRows();
    // The store failed (reported): the screen closes once the event is done.
    void closeByOutcome() override;

    NameCorrectScreen nc; // the screen's state
    bool closed_ = false;
};

} // namespace lm::masters
