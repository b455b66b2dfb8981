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
  std::string kind;   // "error", "msgbox", "ip", "info"
  std::string title;
  std::string text;
  std::vector<std::string> countdown;  // captions of the default button, tick by tick
  int result = -1;                     // message box result
};

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    folder = std::make_unique<TemporaryCurrentFolder>();
  }
  void TearDown() override {
    shell.reset();
    folder.reset();
  }

  void WithCommandProgram() { folder->Write(QStringLiteral("qnk.exe"), QByteArray()); }
  void WithConfig(const QByteArray& bytes) { folder->Write(QStringLiteral("config.ini"), bytes); }

  // Makes the shell; its message box counts down with 1 ms ticks.
  TVardelShell& MakeShell() {
    shell = std::make_unique<TVardelShell>(services, 1);
    shell->Environment().SetDialogHook([this](QDialog* dialog) { OnDialog(dialog); });
    return *shell;
  }

  TMainWindow& Window() { return *shell->Window(); }
  QAction* Item(int id) { return Window().MenuAction(id); }

  // What the IP dialog does when it opens: by default Save with the preset.
  std::function<void(TIpDialog&)> ipAction = [](TIpDialog& dialog) { dialog.SaveButton()->click(); };

  std::vector<std::string> DialogTexts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const ShownDialog& shown : dialogs) {
      if (shown.kind == kind) out.push_back(shown.title + "|" + shown.text);
    }
    return out;
  }

  FakeSystemServices services;
  std::unique_ptr<TemporaryCurrentFolder> folder;
  std::unique_ptr<TVardelShell> shell;
  std::vector<ShownDialog> dialogs;

 private:
  void OnDialog(QDialog* dialog) {
    const std::size_t index = dialogs.size();
    dialogs.push_back({});
    ShownDialog& shown = dialogs.back();
    shown.title = dialog->windowTitle().toStdString();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      shown.kind = "error";
      shown.text = box->text().toStdString();
      QTimer::singleShot(0, box, [box] { box->accept(); });
    } else if (auto* msg = qobject_cast<TMsgBox*>(dialog)) {
      shown.kind = "msgbox";
      if (auto* label = msg->findChild<QLabel*>(QStringLiteral("MsgBoxText"))) {
        shown.text = label->text().toStdString();
      } else if (auto* edit = msg->findChild<QTextEdit*>(QStringLiteral("MsgBoxText"))) {
        shown.text = edit->toPlainText().toStdString();
      }
      QPushButton* button = msg->Button(msg->DefaultIndex());
      QObject::connect(&msg->CountdownTimer(), &QTimer::timeout, msg, [this, index, button] {
        dialogs[index].countdown.push_back(button->text().toStdString());
      });
    } else if (auto* ip = qobject_cast<TIpDialog*>(dialog)) {
      shown.kind = "ip";
      shown.text = ip->Entry()->Text().toStdString();
      QTimer::singleShot(0, ip, [this, ip] { ipAction(*ip); });
    } else if (auto* info = qobject_cast<TInfoWindow*>(dialog)) {
      shown.kind = "info";
      shown.text = info->TextField()->toPlainText().toStdString();
      QTimer::singleShot(0, info, [info] { info->OkButton()->click(); });
    }
  }
};

}  // namespace vardel::testing
