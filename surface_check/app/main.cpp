// Vardel: checks the control surface of a mixing console by sending it commands
// through the command program, one program run per command.
#include <QApplication>

#include "app/shell.h"
#include "app/system_services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vardel::RealSystemServices services;
    // The window ends only through File > Exit or a fatal error, never by closing.
    QApplication::setQuitOnLastWindowClosed(false);
    vardel::VardelShell shell(services);
    QObject::connect(&shell, &vardel::VardelShell::EndRequested, &app, &QApplication::exit);
    if (!shell.Start()) return *shell.EndCode();
    return app.exec();
}
