/*
 * Collects the settings of a variant set, draws the set on a worker thread and writes its files on
 * the dialog's own thread. The button goes through chooseFolderAndMake, which checks and asks, and
 * then makeSet, which asks nothing. The worker gets copies of the settings and reaches widgets
 * only through queued calls. A run ends in done(), either with its result or at once through
 * cancel(); a non-null progress_ marks a run in progress, while worker_ may outlast it until the
 * thread has wound down.
 */
#include "ui/variants/variants_dialog.h"

#include "analysis/branch_bound.h"
#include "analysis/variant_texts.h"
#include "analysis/variants.h"
#include "screens/variant_texts.h"
#include "ui/shared/message_box.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"
#include "ui/shared/settings.h"
#include "ui/shared/window_caption.h"
#include "ui/variants/variant_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <limits>

namespace zv::ui {
namespace {

namespace t = screens::variant_texts;

QSpinBox* spin(QWidget* parent, int low, int high, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The upper bound is excluded, so a drawn seed lies in 1 to 999999. The seed box also accepts 0,
// but it is not drawn here.
std::uint32_t freshSeed() {
    return QRandomGenerator::global()->bounded(1U, 1000000U);
}

} // namespace

// Builds the boxes first and fills them last through setSettings, so the dialog opens with the
// defaults of VariantSettings and a fresh seed.
VariantsDialog::VariantsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("variantsDialog"));
    setWindowTitle(qs(t::dialogTitle));
    auto* form = new QFormLayout;

    count_ = spin(this, 1, analysis::maxVariants, "count");
    form->addRow(qs(t::countLabel), count_);

    // The box holds an int, so it stops at the largest int although the seed itself is unsigned;
    // the cast in settings() therefore loses nothing.
    seed_ = spin(this, 0, std::numeric_limits<int>::max(), "seed");
    seed_->setToolTip(qs(t::seedTip));
    auto* newSeed = new QPushButton(qs(t::newSeedButton), this);
    newSeed->setObjectName(QStringLiteral("newSeed"));
    connect(newSeed, &QPushButton::clicked, this,
            [this] { seed_->setValue(static_cast<int>(freshSeed())); });
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed);
    form->addRow(qs(t::seedLabel), seedRow);

    // Makes one row with a low and a high box, both limited to -limit to limit. The boxes do not
    // hold each other in order; the pair is judged with the other settings by settingsFault.
    const auto range = [&](std::string_view label, int limit, const char* name) {
        RangeBoxes r{spin(this, -limit, limit, name), spin(this, -limit, limit, name)};
        // Replaces the name spin() gave to both boxes, so that the two can be told apart.
        r.low->setObjectName(QString::fromLatin1(name) + QStringLiteral("Low"));
        r.high->setObjectName(QString::fromLatin1(name) + QStringLiteral("High"));
        auto* row = new QHBoxLayout;
        row->addWidget(r.low, 1);
        row->addWidget(new QLabel(qs(t::fromTo), this));
        row->addWidget(r.high, 1);
        form->addRow(qs(label), row);
        return r;
    };
    objective_ = range(t::objectiveLabel, analysis::maxCoefficient, "objective");
    coefficients_ = range(t::coefficientsLabel, analysis::maxCoefficient, "coefficients");
    rightHands_ = range(t::rightHandLabel, analysis::maxRightHandSide, "rightHands");
    x1_ = range(t::x1Label, analysis::maxRangeEnd, "x1");
    x2_ = range(t::x2Label, analysis::maxRangeEnd, "x2");

    auto* properties = new QVBoxLayout;
    properties->addWidget(new QLabel(qs(t::propertiesHeading), this));
    rounding_ = new QCheckBox(qs(t::roundingBox), this);
    rounding_->setObjectName(QStringLiteral("rounding"));
    properties->addWidget(rounding_);
    optimum_ = new QCheckBox(qs(t::optimumBox), this);
    optimum_->setObjectName(QStringLiteral("optimum"));
    optimumKind_ = new QComboBox(this);
    optimumKind_->setObjectName(QStringLiteral("optimumKind"));
    // The order matters: settings() and setSettings() take index 0 as the unique optimum and index
    // 1 as several.
    optimumKind_->addItems({qs(t::uniqueChoice), qs(t::severalChoice)});
    auto* optimumRow = new QHBoxLayout;
    optimumRow->addWidget(optimum_);
    optimumRow->addWidget(optimumKind_);
    optimumRow->addStretch();
    properties->addLayout(optimumRow);
    fractional_ = new QCheckBox(qs(t::fractionalBox), this);
    fractional_->setObjectName(QStringLiteral("fractional"));
    properties->addWidget(fractional_);
    branch_ = new QCheckBox(qs(t::branchBox), this);
    branch_->setObjectName(QStringLiteral("branch"));
    branchMin_ = spin(this, 1, analysis::subproblemCap, "branchMin");
    branchMax_ = spin(this, 1, analysis::subproblemCap, "branchMax");
    auto* branchRow = new QHBoxLayout;
    branchRow->addWidget(branch_);
    branchRow->addWidget(branchMin_);
    branchRow->addWidget(new QLabel(qs(t::fromTo), this));
    branchRow->addWidget(branchMax_);
    branchRow->addStretch();
    properties->addLayout(branchRow);
    gomory_ = new QCheckBox(qs(t::gomoryBox), this);
    gomory_->setObjectName(QStringLiteral("gomory"));
    gomoryMax_ = spin(this, 0, 200, "gomoryMax");
    auto* gomoryRow = new QHBoxLayout;
    gomoryRow->addWidget(gomory_);
    gomoryRow->addWidget(gomoryMax_);
    gomoryRow->addStretch();
    properties->addLayout(gomoryRow);
    distinct_ = new QCheckBox(qs(t::distinctBox), this);
    distinct_->setObjectName(QStringLiteral("distinct"));
    properties->addWidget(distinct_);

    auto* buttons = new QDialogButtonBox(this);
    make_ = buttons->addButton(qs(t::writeButton), QDialogButtonBox::AcceptRole);
    make_->setObjectName(QStringLiteral("make"));
    QPushButton* close = buttons->addButton(qs(t::closeButton), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    // Connected to the click and not to the dialog's accept, so the dialog stays open while the
    // set is made and afterwards.
    connect(make_, &QPushButton::clicked, this, &VariantsDialog::chooseFolderAndMake);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(properties);
    layout->addWidget(buttons);

    analysis::VariantSettings s;
    s.seed = freshSeed();
    setSettings(s);
}

// The worker holds a pointer to this dialog for its queued calls, so the thread must have ended
// before the dialog goes. The flag shortens the search, and wait() blocks until the thread
// returns.
VariantsDialog::~VariantsDialog() {
    if (worker_ != nullptr) {
        cancel_->store(true);
        worker_->wait();
    }
}

analysis::VariantSettings VariantsDialog::settings() const {
    analysis::VariantSettings s;
    s.count = count_->value();
    s.seed = static_cast<std::uint32_t>(seed_->value());
    s.objective = {objective_.low->value(), objective_.high->value()};
    s.coefficients = {coefficients_.low->value(), coefficients_.high->value()};
    s.rightHandSides = {rightHands_.low->value(), rightHands_.high->value()};
    s.x1 = {x1_.low->value(), x1_.high->value()};
    s.x2 = {x2_.low->value(), x2_.high->value()};
    s.roundingMisses = rounding_->isChecked();
    // The choice in the list counts only while its box is ticked; unticked means that either kind
    // of optimum will do.
    s.optimumCount = !optimum_->isChecked()              ? analysis::OptimumCount::any
                     : optimumKind_->currentIndex() == 0 ? analysis::OptimumCount::unique
                                                         : analysis::OptimumCount::several;
    s.fractional = fractional_->isChecked();
    // The limits are copied whether or not their box is ticked, so setSettings can put them back
    // unchanged.
    s.branchLimits = branch_->isChecked();
    s.branchMin = branchMin_->value();
    s.branchMax = branchMax_->value();
    s.gomoryLimit = gomory_->isChecked();
    s.gomoryMax = gomoryMax_->value();
    s.distinct = distinct_->isChecked();
    return s;
}

// A spin box clamps what it is given, so a number outside its range shows as the nearest end.
// Settings come back the same from settings() only when they fit the boxes, which for the seed
// means no more than 2147483647.
void VariantsDialog::setSettings(const analysis::VariantSettings& s) {
    count_->setValue(s.count);
    seed_->setValue(static_cast<int>(s.seed));
    const auto set = [](const RangeBoxes& r, analysis::NumberRange v) {
        r.low->setValue(v.low);
        r.high->setValue(v.high);
    };
    set(objective_, s.objective);
    set(coefficients_, s.coefficients);
    set(rightHands_, s.rightHandSides);
    set(x1_, s.x1);
    set(x2_, s.x2);
    rounding_->setChecked(s.roundingMisses);
    optimum_->setChecked(s.optimumCount != analysis::OptimumCount::any);
    // With no demand on the optimum the list rests on the unique choice, which is what ticking the
    // box then asks for.
    optimumKind_->setCurrentIndex(s.optimumCount == analysis::OptimumCount::several ? 1 : 0);
    fractional_->setChecked(s.fractional);
    branch_->setChecked(s.branchLimits);
    branchMin_->setValue(s.branchMin);
    branchMax_->setValue(s.branchMax);
    gomory_->setChecked(s.gomoryLimit);
    gomoryMax_->setValue(s.gomoryMax);
    distinct_->setChecked(s.distinct);
}

// The settings are checked before a folder is asked for, and replacing files is agreed before the
// work starts. A refusal on the way returns with nothing changed.
void VariantsDialog::chooseFolderAndMake() {
    const std::string fault = analysis::settingsFault(settings());
    if (!fault.empty()) {
        showWarning(this, windowTitle(), qs(fault));
        return;
    }
    QString folder;
    {
        // Lives only as long as the folder dialog; the braces end it before the question below is
        // asked.
        const QtDialogSettingsKept keptAside;
        folder = QFileDialog::getExistingDirectory(this, qs(t::folderTitle), documentsFolder());
    }
    if (folder.isEmpty()) {
        return;
    }
    const QStringList existing = existingVariantFiles(folder);
    if (!existing.isEmpty()) {
        // Anything but Yes, closing the box included, leaves the folder alone. Both texts go into
        // one arg() call, so a %1 or %2 in the folder's name is not taken for a place to fill.
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            qs(t::replaceQuestion)
                .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(", "))));
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    makeSet(folder);
}

void VariantsDialog::makeSet(const QString& folder) {
    // A call during a run is ignored and gives no finished() of its own.
    if (progress_ != nullptr) {
        return;
    }
    // After a cancel the dialog is free while the old thread may still be running. Waiting for it
    // here keeps to one worker at a time.
    if (worker_ != nullptr) {
        worker_->wait(); // a cancelled set, at its last candidate or page
    }
    const analysis::VariantSettings s = settings();
    make_->setEnabled(false);
    // A new flag for each run and not the old one reset: the worker holds its own share, so
    // replacing the member neither frees nor clears the flag it reads.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The bar has one step more than there are variants, kept for painting and writing: with 30
    // variants it stands at 30 of 31 meanwhile.
    progress_ = new QProgressDialog(qs(t::progressText).arg(0).arg(s.count), qs(t::cancelButton), 0,
                                    s.count + 1, this);
    progress_->setObjectName(QStringLiteral("variantsProgress"));
    progress_->setWindowTitle(windowTitle());
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(300);
    // Closing is left to done(), so the progress dialog must not reset or hide itself.
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    progress_->setValue(0);
    widenToCaption(*progress_);
    connect(progress_, &QProgressDialog::canceled, this, &VariantsDialog::cancel);

    const auto cancelFlag = cancel_;
    QPointer<QProgressDialog> progress = progress_;
    // Captured by value because the thread must not read the boxes or the cancel_ member; this
    // serves only as the target and context of the queued calls.
    worker_ = QThread::create([this, s, folder, cancelFlag, progress] {
        const auto step = [this, progress](int done, int total) {
            QMetaObject::invokeMethod(
                progress,
                [this, progress, done, total] {
                    // A step that arrives after the set has ended would show the dialog again.
                    if (progress && progress == progress_) {
                        progress->setValue(done);
                        progress->setLabelText(done < total
                                                   ? qs(t::progressText).arg(done).arg(total)
                                                   : qs(t::writingText));
                    }
                },
                Qt::QueuedConnection);
        };
        // The raw pointer is good for the whole call, since the lambda holds a share of the flag.
        const analysis::Generation g = analysis::generateVariants(s, step, cancelFlag.get());
        if (g.status != analysis::GenerationStatus::done) {
            const QString message = qs(g.message);
            // done() works on widgets, so it is queued to the dialog's thread instead of being
            // called from here.
            QMetaObject::invokeMethod(
                this, [this, message] { done(message, {}); }, Qt::QueuedConnection);
            return;
        }
        // The PDFs are painted here too: a hundred pages with their graphs take seconds.
        const std::vector<VariantFile> files = variantFiles(screens::keyed(g.variants), s.seed);
        // variantFiles is not given the flag, so painting once begun goes on to its end and a
        // cancel during it drops the files here. There is no call to done(), because cancel() has
        // made it already.
        if (cancelFlag->load()) {
            return;
        }
        // The list of files is copied into the call, since it has to outlive the worker's
        // function; the byte arrays share their data, so the copy is cheap.
        QMetaObject::invokeMethod(
            this,
            [this, files, folder, count = s.count] {
                if (cancel_->load()) {
                    return;
                }
                const VariantWrite w = writeVariantSet(folder, files);
                done(w.failure, w.failure.isEmpty() ? qs(t::setWritten)
                                                          .arg(count)
                                                          .arg(QDir::toNativeSeparators(folder),
                                                               w.written.join(QStringLiteral(", ")))
                                                    : QString());
            },
            Qt::QueuedConnection);
    });
    connect(worker_, &QThread::finished, worker_, &QObject::deleteLater);
    // This runs later on the dialog's thread, when worker_ may already point to a newer run's
    // thread. Only the thread that finished may clear it.
    connect(worker_, &QThread::finished, this, [this, thread = worker_] {
        if (worker_ == thread) {
            worker_ = nullptr;
        }
    });
    // Started after the connections are made, so that even a very short run cannot finish
    // unnoticed.
    worker_->start();
}

void VariantsDialog::cancel() {
    // The search stops at its next candidate; nothing of it is written, and the dialog is free at
    // once.
    if (cancel_) {
        cancel_->store(true);
    }
    // Does not wait for the thread: worker_ stays set, and the next makeSet or the destructor
    // waits for it.
    done(qs(analysis::variant_texts::cancelled), {});
}

void VariantsDialog::done(const QString& failure, const QString& report) {
    if (progress_ == nullptr) {
        return; // cancelled already
    }
    QProgressDialog* progress = progress_;
    // Cleared before anything else, so that busy() is already false for the slots of finished()
    // and a second call for this run stops at the check above.
    progress_ = nullptr;
    // Its timer would show it again from inside the message box below, over the message, and
    // the deferred delete would wait until that box is closed.
    progress->reset();
    progress->hide();
    progress->deleteLater();
    // Enabled before the signal: a slot that starts another set from finished() then leaves the
    // button disabled, as makeSet sets it.
    make_->setEnabled(true);
    emit finished(failure);
    if (!failure.isEmpty()) {
        // A cancel is the user's own doing and gets no message box. A dialog that is not on screen
        // shows none either; its caller learns the outcome from finished().
        if (failure != qs(analysis::variant_texts::cancelled) && isVisible()) {
            showWarning(this, windowTitle(), failure);
        }
    } else if (isVisible()) {
        // show() returns at once, so the report does not hold up the caller.
        newMessageBox(QMessageBox::Information, windowTitle(), report, this)->show();
    }
}

} // namespace zv::ui
