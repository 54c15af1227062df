#pragma once
// 印字環境-継続検査関連: the OCR application forms, the certificate-instruction defaults, the power of
// attorney and the application request. The widget shows its snapshot (prtini_ocr.h) and forwards the
// few rules; 登録 writes every key in one batch.

#include "setup/prtini_ocr.h"
#include "setup/ui/PrtIniFrame.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace lm
{
class CSComboBox;
class LvChoice;
class OffsetAdjuster;
} // namespace lm

namespace lm::setup
{

class LayoutPicker;

class PrtIniForm1A : public PrtIniFrame
{
    Q_OBJECT
public:
    PrtIniForm1A();

    void SSPanel13_Click(int index);

    const PrtOcrSnapshot& snapshot() const { return snap_; }

    std::array<QPlainTextEdit*, 3> ImText4{}; // company lines, examinee name, examinee address
    std::array<QLineEdit*, 2> workshop{};     // ImText4(3), (4)
    std::array<LvChoice*, 14> LvChoice4{};
    std::array<std::array<CSComboBox*, 8>, 2> combo{}; // CSComboBox5 / CSComboBox14
    std::array<QLineEdit*, 2> office{};                // ImText5(0) / ImText14(0)
    std::array<std::array<LvChoice*, 3>, 2> chassis{}; // LvChoice5 / LvChoice14 (0-2)
    LvChoice* light2019 = nullptr;                     // LvChoice14(3)
    std::array<OffsetAdjuster*, 6> ImNumber5{};
    std::array<OffsetAdjuster*, 8> ImNumber14{};
    std::array<OffsetAdjuster*, 4> ImNumber13{};
    std::array<QLineEdit*, 9> imText1{};
    std::array<LvChoice*, 2> LvChoice13{};
    std::array<QPushButton*, 2> SSPanel13{};
    std::array<QPlainTextEdit*, 2> ImText13{};
    std::array<QGroupBox*, 3> proxyFrames{}; // the two offset frames and 代理人
    LayoutPicker* picker = nullptr;

protected:
    void fill() override;
    ScreenOutcome<> registerAll() override;
    QList<ini::ProfileKey> shownKeys() override;

private:
    QWidget* buildCommon();
    QWidget* buildClass(int cls);
    QWidget* buildCertificates();
    QWidget* buildProxy();
    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void connectRules();
    void apply();

    PrtOcrSnapshot snap_;
    bool applying_ = false;
};

} // namespace lm::setup
