// «Файл → Варианты для группы…»: the number of variants, the seed, the ranges of the numbers and
// the properties each variant must have; the set is drawn off the window's thread with a
// progress bar whose Cancel stops it at once, then written into a folder the teacher picks.
#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class QThread;

// moc cannot read the analysis' headers: the settings are declared here only.
namespace zv::analysis {
struct VariantSettings;
} // namespace zv::analysis

namespace zv::ui {

class VariantsDialog : public QDialog {
    Q_OBJECT
public:
    explicit VariantsDialog(QWidget* parent = nullptr);
    ~VariantsDialog() override;

    analysis::VariantSettings settings() const;
    void setSettings(const analysis::VariantSettings& s);

    // Draws the set and writes it into `folder`, asking nothing; what it ends with is given by
    // finished(): empty when the set is written, else the message shown.
    void makeSet(const QString& folder);
    bool busy() const { return progress_ != nullptr; }

signals:
    void finished(const QString& failure);

private:
    void chooseFolderAndMake();
    void done(const QString& failure, const QString& report);
    void cancel();

    QSpinBox* count_;
    QSpinBox* seed_;
    struct RangeBoxes {
        QSpinBox* low;
        QSpinBox* high;
    };
    RangeBoxes objective_{}, coefficients_{}, rightHands_{}, x1_{}, x2_{};
    QCheckBox* rounding_;
    QCheckBox* optimum_;
    QComboBox* optimumKind_;
    QCheckBox* fractional_;
    QCheckBox* branch_;
    QSpinBox* branchMin_;
    QSpinBox* branchMax_;
    QCheckBox* gomory_;
    QSpinBox* gomoryMax_;
    QCheckBox* distinct_;
    QPushButton* make_;

    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QProgressDialog* progress_ = nullptr;
};

} // namespace zv::ui
