// A test fixture that runs the real window shell in a temporary current folder
// with the recording fake services, answering every dialog it opens.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/msg_box.h"
#include "app/shell.h"
#include "app/small_windows.h"
#include "shell_test_support.h"

namespace vardel::testing {

struct ShownDialog {
    std::string Kind;  // "error", "msgbox", "ip", "info"
    std::string Title;
    std::string Text;
    std::vector<std::string> Countdown;  // captions of the default button, tick by tick
    int Result = -1;                     // message box result
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        folder_ = std::make_unique<TemporaryCurrentFolder>();
    }
    void TearDown() override {
        shell_.reset();
        folder_.reset();
    }

    void WithCommandProgram() { folder_->Write(QStringLiteral("qnk.exe"), QByteArray()); }
    void WithConfig(const QByteArray& bytes) { folder_->Write(QStringLiteral("config.ini"), bytes); }

    // Makes the shell; its message box counts down with 1 ms ticks.
    VardelShell& MakeShell() {
        shell_ = std::make_unique<VardelShell>(services_, 1);
        shell_->Environment().SetDialogHook([this](QDialog* dialog) { OnDialog(dialog); });
        return *shell_;
    }

    // Another Vardel, with services of its own, whose dialogs are answered and recorded like
    // those of the first.
    std::unique_ptr<VardelShell> MakeAnotherShell(FakeSystemServices& services) {
        auto shell = std::make_unique<VardelShell>(services, 1);
        shell->Environment().SetDialogHook([this](QDialog* dialog) { OnDialog(dialog); });
        return shell;
    }

    MainWindow& Window() { return *shell_->Window(); }
    QAction* Item(int id) { return Window().MenuAction(id); }

    // What the IP dialog does when it opens: by default Save with the preset.
    std::function<void(IpDialog&)> ipAction_ = [](IpDialog& dialog) { dialog.SaveButton()->click(); };

    std::vector<std::string> DialogTexts(const std::string& kind) const {
        std::vector<std::string> out;
        for (const ShownDialog& shown : dialogs_) {
            if (shown.Kind == kind) out.push_back(shown.Title + "|" + shown.Text);
        }
        return out;
    }

    FakeSystemServices services_;
    std::unique_ptr<TemporaryCurrentFolder> folder_;
    std::unique_ptr<VardelShell> shell_;
    std::vector<ShownDialog> dialogs_;

private:
    void OnDialog(QDialog* dialog) {
        const std::size_t index = dialogs_.size();
        dialogs_.push_back({});
        ShownDialog& shown = dialogs_.back();
        shown.Title = dialog->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            shown.Kind = "error";
            shown.Text = box->text().toStdString();
            QTimer::singleShot(0, box, [box] { box->accept(); });
        } else if (auto* msg = qobject_cast<MsgBox*>(dialog)) {
            shown.Kind = "msgbox";
            if (auto* label = msg->findChild<QLabel*>(QStringLiteral("MsgBoxText"))) {
                shown.Text = label->text().toStdString();
            } else if (auto* edit = msg->findChild<QTextEdit*>(QStringLiteral("MsgBoxText"))) {
                shown.Text = edit->toPlainText().toStdString();
            }
            QPushButton* button = msg->Button(msg->DefaultIndex());
            QObject::connect(&msg->CountdownTimer(), &QTimer::timeout, msg, [this, index, button] {
                dialogs_[index].Countdown.push_back(button->text().toStdString());
            });
        } else if (auto* ip = qobject_cast<IpDialog*>(dialog)) {
            shown.Kind = "ip";
            shown.Text = ip->Entry()->Text().toStdString();
            QTimer::singleShot(0, ip, [this, ip] { ipAction_(*ip); });
        } else if (auto* info = qobject_cast<InfoWindow*>(dialog)) {
            shown.Kind = "info";
            shown.Text = info->TextField()->toPlainText().toStdString();
            QTimer::singleShot(0, info, [info] { info->OkButton()->click(); });
        }
    }
};

}  // namespace vardel::testing
