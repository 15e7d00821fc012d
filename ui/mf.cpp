/*
 * Builds the main window from tables of control rows and links its boxes to the problem held in
 * state_. Typing, setFieldText and clearAll all reach state_ by one path: a parameter box emits
 * textChanged, and onFieldChanged hands the text to state_ and keeps a flag in outOfRange_ when it
 * is refused. run reads those flags first and starts the enumeration only if none is set, with the
 * two large boxes as its output. The constructor must create the controls before it looks them up
 * by name, and the frames from the outside in.
 */
#include "ui/mf.h"

#include "core/app_info.h"
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "core/runtime.h"
#include "presets/presets.h"
#include "ui/controls.h"
#include "ui/fields.h"
#include "ui/frm_about.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::ui {
namespace {

// The system colour of an active window's border in the classic desktop scheme.
const QColor windowBackground(212, 208, 200);
// Background of a parameter box while its text is refused.
const QColor outOfRangeBase(255, 190, 190);

// Names of the boxes clearAll empties, in this order. Each must be a QLineEdit or a
// QPlainTextEdit, since clearAll casts whatever is not the first to the second without a check.
constexpr std::array clearOrder{"txt_answ",  "txt_f1l",   "txt_f1x1", "txt_f1x2", "txt_f2l",
                                "txt_f2x1",  "txt_f2x2",  "txt_Mx1",  "txt_Mx2",  "txt_out",
                                "txt_x1end", "txt_x2end", "txt_x1st", "txt_x2st"};

// Shared by the tooltip of a refused box and the error that run writes, so both give the same
// limits.
constexpr std::string_view rangeWords = "от -32768 до 32767";

// Shows the wait cursor for as long as the object lives, whichever way the scope is left. Qt
// stacks override cursors, so each set needs exactly one restore; a copy would restore twice,
// hence no copying.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

MF::MF(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MF"));
    // Closing deletes the window, so it has to be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Version parts 1, 2 and 3 would give "ZENTRAVIK V.1.2.3".
    setWindowTitle(QStringLiteral("ZENTRAVIK V.%1.%2.%3")
                       .arg(qs(formatPlain(appVersion.major)), qs(formatPlain(appVersion.minor)),
                            qs(formatPlain(appVersion.revision))));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, windowBackground);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    createControls(mainControls, client);
    auto* frame1 = client->findChild<QWidget*>(QStringLiteral("Frame1"));
    createControls(frame1Controls, frame1);
    // Frame2 is itself a row of frame1Controls, so it can be found only after the call above.
    auto* frame2 = frame1->findChild<QWidget*>(QStringLiteral("Frame2"));
    createControls(frame2Controls, frame2);
    // txt_f2x1 belongs to the window but sits in the second constraint row, in front of both
    // frames.
    client->findChild<QLineEdit*>(QStringLiteral("txt_f2x1"))->raise();

    txt_out_ = findChild<QPlainTextEdit*>(QStringLiteral("txt_out"));
    txt_answ_ = findChild<QPlainTextEdit*>(QStringLiteral("txt_answ"));
    start_ = findChild<QPushButton*>(QStringLiteral("start"));
    clr_ = findChild<QPushButton*>(QStringLiteral("clr"));
    start_->setFont(QFont(QStringLiteral("Monotype Corsiva"), 12, QFont::Bold, true));
    auto* credit = findChild<QLabel*>(QStringLiteral("Label6"));
    credit->setAlignment(Qt::AlignCenter);
    QPalette creditPalette = credit->palette();
    creditPalette.setColor(QPalette::WindowText, Qt::black);
    credit->setPalette(creditPalette);

    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        // fieldInfo is indexed by the number of the Field, so its rows must keep the order of the
        // enum, and each boxName must match a created box.
        QLineEdit* box = findChild<QLineEdit*>(qs(fieldInfo[static_cast<std::size_t>(f)].boxName));
        fields_[static_cast<std::size_t>(f)] = box;
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { onFieldChanged(field, text); });
        // Key events go to the focused box, not to the window, so eventFilter has to watch every
        // text box.
        box->installEventFilter(this);
    }
    txt_out_->installEventFilter(this);
    txt_answ_->installEventFilter(this);

    // The three tables are joined so that one tab order can run across the window and both frames.
    std::vector<ControlRow> all(mainControls.begin(), mainControls.end());
    all.insert(all.end(), frame1Controls.begin(), frame1Controls.end());
    all.insert(all.end(), frame2Controls.begin(), frame2Controls.end());
    setTabOrderByIndex(all, this);

    connect(start_, &QPushButton::clicked, this, &MF::run);
    connect(clr_, &QPushButton::clicked, this, &MF::clearAll);
    buildMenus();

    // The table's height is that of the client area alone; the menu bar takes its own height on
    // top.
    resize(px(mainClientWidth), px(mainClientHeight) + menuBar()->sizeHint().height());
    fieldBox(Field::x1st)->setFocus();
}

MF::~MF() = default;

void MF::buildMenus() {
    QMenu* mfile = menuBar()->addMenu(QStringLiteral("Файл"));
    mfile->setObjectName(QStringLiteral("mfile"));
    mexit_ = mfile->addAction(QStringLiteral("Выход"));
    mexit_->setObjectName(QStringLiteral("mexit"));
    mexit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mexit_->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window too ties the shortcut to the window itself, not just to the
    // menu.
    addAction(mexit_);
    connect(mexit_, &QAction::triggered, this, &MF::close);

    QMenu* mex = menuBar()->addMenu(QStringLiteral("Примеры"));
    mex->setObjectName(QStringLiteral("mex"));
    QAction* m1 = mex->addAction(QStringLiteral("Из методички"));
    m1->setObjectName(QStringLiteral("m1"));
    connect(m1, &QAction::triggered, this, [this] { loadTextbookProblem(*this); });
    QAction* m2 = mex->addAction(QStringLiteral("Случайно"));
    m2->setObjectName(QStringLiteral("m2"));
    connect(m2, &QAction::triggered, this, [this] { loadRandomProblem(*this); });

    QAction* mabout = menuBar()->addAction(QStringLiteral("О программе"));
    mabout->setObjectName(QStringLiteral("mabout"));
    connect(mabout, &QAction::triggered, this, &MF::openAbout);
}

bool MF::eventFilter(QObject* watched, QEvent* event) {
    // A text box would take Ctrl+X as Cut before the window's shortcut sees it. Refusing the
    // override leaves the key to the Exit shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The whole combination is compared, so Ctrl+Shift+X still goes to the box.
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MF::onFieldChanged(Field field, const QString& text) {
    const auto f = static_cast<std::size_t>(field);
    const bool ok = state_.applyFieldText(field, text.toStdString());
    // Nothing to repaint unless the verdict changed. With the flag false and ok true, true == true
    // returns; with the flag false and ok false, false == true fails, so the flag is set and the
    // box coloured.
    if (ok == !outOfRange_[f]) {
        return;
    }
    outOfRange_[f] = !ok;
    QLineEdit* box = fields_[f];
    if (ok) {
        box->setPalette(QPalette()); // back to the inherited colours
        box->setToolTip({});
    } else {
        // Starting from the box's current palette changes the background and leaves its other
        // colours.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, outOfRangeBase);
        box->setPalette(palette);
        box->setToolTip(QStringLiteral("Допустимы целые числа ") + qs(rangeWords) + '.');
    }
}

void MF::setFieldText(Field field, std::string_view text) {
    // state_ is updated by the textChanged this emits. Text equal to what the box already holds
    // emits nothing.
    fieldBox(field)->setText(qs(text));
}

void MF::clearAll() {
    for (const char* name : clearOrder) {
        QWidget* box = findChild<QWidget*>(QLatin1String(name));
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->clear();
        } else {
            static_cast<QPlainTextEdit*>(box)->clear();
        }
    }
    // The loop reaches state_ only through the signals of the parameter boxes; the feasible part
    // has no such link and needs its own call.
    state_.clearFeasible();
}

void MF::run() {
    PlainTextTarget report(txt_out_);
    PlainTextTarget answer(txt_answ_);
    // Running on a parameter that kept its last good value would answer another problem.
    for (std::size_t f = 0; f < outOfRange_.size(); ++f) {
        // The first flagged field in index order ends the run: with fields 3 and 7 refused, the
        // message names only 3. The report is emptied so that an earlier result does not stand
        // beside the error.
        if (outOfRange_[f]) {
            report.setText({});
            answer.setText("Ошибка: " + std::string(fieldInfo[f].words) +
                           " — число вне диапазона " + std::string(rangeWords) + ".");
            return;
        }
    }
    // Declared outside the try block, so the cursor is restored after a LimitError as well.
    const BusyCursor busy;
    try {
        runEnumeration(state_, report, answer);
    } catch (const LimitError& e) {
        // Replaces only the answer; the report stays as the enumeration left it.
        answer.setText(std::string("Ошибка: ") + e.what());
    }
}

std::string MF::promptText(std::string_view prompt, std::string_view title) {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("promptText"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(qs(title));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue({});
    dialog.setOkButtonText(QStringLiteral("ОК"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted) {
        // Cancel gives an empty string, just as OK on an empty line does, so the caller cannot
        // tell them apart.
        return {};
    }
    return dialog.textValue().toStdString();
}

void MF::warn(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, qs(appTitle), qs(text), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("warning"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    // Blocks until the user dismisses the message.
    box.exec();
}

void MF::openAbout() {
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    // Made without a parent, so destroying the main window does not destroy it.
    about_ = new frmAbout();
    about_->show();
}

} // namespace zv::ui
