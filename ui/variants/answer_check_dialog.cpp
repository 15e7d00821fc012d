/*
 * Takes a typed value and typed points and shows a text that judges them against the current
 * problem. setProblem stores that problem and enables or disables the two buttons that need it.
 * check reads both fields and hands them on with the problem, while showAnswer needs the problem
 * alone. Both write to the same verdict label, so each new text replaces the one before.
 */
#include "ui/variants/answer_check_dialog.h"

#include "analysis/answer_check.h"
#include "screens/variant_texts.h"
#include "ui/graph/graph_export.h"
#include "ui/shared/qt_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {
namespace {
namespace t = screens::variant_texts;
} // namespace

AnswerCheckDialog::AnswerCheckDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("answerCheck"));
    setWindowTitle(qs(t::checkTitle));
    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("problem"));
    problemLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value_ = new QLineEdit(this);
    value_->setObjectName(QStringLiteral("value"));
    points_ = new QLineEdit(this);
    points_->setObjectName(QStringLiteral("points"));
    points_->setPlaceholderText(qs(t::checkPointsHint));
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps room for four lines of text, so at a line height of 16 pixels the label is at least 64
    // high even while empty.
    verdict_->setMinimumHeight(verdict_->fontMetrics().height() * 4);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* form = new QFormLayout;
    form->addRow(qs(t::checkValueLabel), value_);
    form->addRow(qs(t::checkPointsLabel), points_);

    auto* buttons = new QDialogButtonBox(this);
    checkButton_ = buttons->addButton(qs(t::checkButton), QDialogButtonBox::ActionRole);
    checkButton_->setObjectName(QStringLiteral("check"));
    // As the default button it is also pressed by Enter in either field.
    checkButton_->setDefault(true);
    answerButton_ = buttons->addButton(qs(t::showAnswerButton), QDialogButtonBox::ActionRole);
    answerButton_->setObjectName(QStringLiteral("showAnswer"));
    QPushButton* close = buttons->addButton(qs(t::closeButton), QDialogButtonBox::RejectRole);
    connect(checkButton_, &QPushButton::clicked, this, &AnswerCheckDialog::check);
    connect(answerButton_, &QPushButton::clicked, this, &AnswerCheckDialog::showAnswer);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problemLabel_);
    layout->addLayout(form);
    layout->addWidget(verdict_, 1);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 70, sizeHint().height());
    // Must come last, since it touches the label and buttons made above. problem_ is still empty,
    // so the call sets the text for no problem and disables both buttons.
    setProblem(std::nullopt);
}

void AnswerCheckDialog::setProblem(const std::optional<Parameters>& problem) {
    // Compared before problem_ is overwritten. The same problem given again leaves the verdict on
    // screen; a different one, or none, clears it. The typed fields stay as they are either way.
    const bool changed = problem != problem_;
    problem_ = problem;
    problemLabel_->setText(problem ? qs(t::checkProblem).arg(problemText(*problem))
                                   : qs(t::checkNoProblem));
    checkButton_->setEnabled(problem.has_value());
    answerButton_->setEnabled(problem.has_value());
    if (changed) {
        verdict_->clear();
    }
}

void AnswerCheckDialog::check() {
    // check can be called without its button, so the disabled state is not enough: the dereference
    // below needs a problem.
    if (!problem_) {
        return;
    }
    const auto value = analysis::readTypedValue(value_->text().toStdString());
    // The second alternative is a message to show instead of a verdict. The value is read first,
    // so when both fields are refused only its message appears.
    if (value.index() == 1) {
        verdict_->setText(qs(std::get<1>(value)));
        return;
    }
    const auto points = analysis::readTypedPoints(points_->text().toStdString());
    if (points.index() == 1) {
        verdict_->setText(qs(std::get<1>(points)));
        return;
    }
    verdict_->setText(
        qs(analysis::checkAnswer(*problem_, {std::get<0>(value), std::get<0>(points)}).text));
}

void AnswerCheckDialog::showAnswer() {
    if (problem_) {
        verdict_->setText(qs(analysis::answerText(*problem_)));
    }
}

QString AnswerCheckDialog::verdictText() const {
    return verdict_->text();
}

} // namespace zv::ui
