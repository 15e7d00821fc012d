// «Проверить мой ответ»: the student types the maximum and the point(s) found, and reads in a
// sentence or two what is right or what went wrong; «Показать ответ» gives the answer itself.
#pragma once

#include "core/parameters.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {

class AnswerCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit AnswerCheckDialog(QWidget* parent = nullptr);

    // The problem the answer is checked against: the last run's; none before a run.
    void setProblem(const std::optional<Parameters>& problem);

    void check();
    void showAnswer();
    QString verdictText() const;

private:
    std::optional<Parameters> problem_;
    QLabel* problemLabel_;
    QLineEdit* value_;
    QLineEdit* points_;
    QLabel* verdict_;
    QPushButton* checkButton_;
    QPushButton* answerButton_;
};

} // namespace zv::ui
