/*
 * Shows the analysis text of a run in a read-only box and lets the user copy or save it. showRun
 * stores the text in text_, and the box, the clipboard and the saved file are all fed from that
 * string. Size and place make a round trip through the program settings: read in the constructor,
 * written when the window closes or is destroyed while visible.
 */
#include "ui/sensitivity/sensitivity_window.h"

#include "analysis/sensitivity_texts.h"
#include "screens/stability_texts.h"
#include "screens/step_texts.h"
#include "ui/shared/fit_on_screen.h"
#include "ui/shared/message_box.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_dialog.h"
#include "ui/shared/save_file.h"
#include "ui/shared/settings.h"
#include "ui/shared/window_arrangement.h"
#include "ui/shared/window_caption.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zv::ui {

namespace words = analysis::sensitivity_texts;

namespace {
const QString geometryKey = QStringLiteral("sensitivity/geometry");
} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns it. The
// widgets are created without a parent and get one when the layouts take them in.
SensitivityWindow::SensitivityWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("sensitivity"));
    setWindowTitle(windowCaption(screens::stability_texts::windowName));

    box_ = new QPlainTextEdit();
    box_->setObjectName(QStringLiteral("analysis"));
    box_->setReadOnly(true);
    box_->setTabChangesFocus(true);
    // Must follow setReadOnly, which sets these flags itself and would undo the choice.
    box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    const auto button = [this](const char* name, std::string_view text, std::string_view tip,
                               const QKeySequence& key) {
        auto* b = new QPushButton(qs(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(qs(tip));
        b->setAutoDefault(false);
        auto* shortcut = new QShortcut(key, this);
        // The key goes through the button's click, so key and mouse take the same path and a
        // disabled button silences both.
        connect(shortcut, &QShortcut::activated, b, &QPushButton::click);
        return b;
    };
    // Shift keeps this apart from plain Ctrl+C, which copies just the selection in the box.
    copy_ = button("copy", screens::step_texts::copyButton, screens::stability_texts::copyTip,
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    save_ = button("save", screens::step_texts::saveButton, screens::stability_texts::saveTip,
                   QKeySequence::Save);
    connect(copy_, &QPushButton::clicked, this, &SensitivityWindow::copyText);
    connect(save_, &QPushButton::clicked, this, &SensitivityWindow::saveAs);

    auto* controls = new QHBoxLayout();
    controls->addStretch();
    controls->addWidget(copy_);
    controls->addWidget(save_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(box_, 1);
    layout->addLayout(controls);

    // The default size comes first: with nothing stored, restoreGeometry gets an empty array and
    // changes nothing. Fitting comes last because the stored place may belong to another screen
    // layout.
    resize(900, 620);
    restoreGeometry(programSettings().value(geometryKey).toByteArray());
    fitOnScreen(this);
    // Its lines are read, not scrolled through a slit: a few of them at the least.
    joinArrangement(this, ArrangedRank::method, QSize(0, 320));
}

SensitivityWindow::~SensitivityWindow() {
    // Quitting with the window open closes no window: its size and place are kept here.
    if (isVisible()) {
        rememberGeometry();
    }
}

void SensitivityWindow::rememberGeometry() {
    QSettings stored = programSettings();
    stored.setValue(geometryKey, saveGeometry());
}

void SensitivityWindow::closeEvent(QCloseEvent* event) {
    rememberGeometry();
    QWidget::closeEvent(event);
}

void SensitivityWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // the window then stays where the user had it.
    if (!event->spontaneous()) {
        fitOnScreen(this);
        // Clear of the main window, the graph and the methods where the screen has room.
        arrangeOnShow(this);
    }
}

void SensitivityWindow::showRun(const GraphRun& run) {
    text_ = qs(words::forRun(run));
    box_->setPlainText(text_);
}

void SensitivityWindow::copyText() const {
    QApplication::clipboard()->setText(text_);
}

// Returns the failure message, empty on success. Line ends become CR LF and one more closes the
// file: "a\nb" is written as "a\r\nb\r\n". text_ must hold bare line feeds, since an existing CR
// LF would gain a second CR.
QString SensitivityWindow::saveTextTo(const QString& path) const {
    QString text = text_;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return saveBytes(path, qs(screens::stability_texts::notSaved),
                     text.toUtf8() + QByteArrayLiteral("\r\n"));
}

void SensitivityWindow::saveAs() {
    if (savePath_.isEmpty()) {
        savePath_ = QDir(documentsFolder()).filePath(QStringLiteral("zentravik-sensitivity.txt"));
    }
    // The name is offered without its last suffix: "zentravik-sensitivity.txt" is suggested as
    // "zentravik-sensitivity".
    const QFileInfo suggested(savePath_);
    const QString path =
        askSavePath(this, qs(screens::stability_texts::saveDialogTitle),
                    QDir(suggested.absolutePath()).filePath(suggested.completeBaseName()),
                    {{qs(screens::step_texts::textFilter), QStringLiteral("txt")}}, 0);
    if (path.isEmpty()) {
        return;
    }
    if (const QString failure = saveTextTo(path); !failure.isEmpty()) {
        showWarning(this, windowTitle(), failure);
        return;
    }
    // Reached only after a successful write, so a cancelled or failed save does not change the
    // folder and name offered next time.
    savePath_ = path;
}

} // namespace zv::ui
