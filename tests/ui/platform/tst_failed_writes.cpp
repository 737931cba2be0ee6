// A write that fails is never reported as done and leaves the earlier file as it was: the
// password change and the spreadsheet export, on a disk made to fail and on a really full one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

#include "app/password.h"
#include "app/window_flow.h"
#include "output/export_members.h"
#include "output/export_window.h"
#include "platform/environment.h"
#include "platform/file_faults.h"
#include "ui_test_support.h"

namespace {

// This is the only message a failed password write may show; the tests compare the whole list of
// messages with it.
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

// A small file system of its own, mounted for one test (only where the test may mount).
class FullDisk {
public:
    explicit FullDisk(const QString& folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        // Mounting needs root. With any other effective user, or when mount fails, mounted_ stays
        // false and the test skips. The tmpfs is limited to 256 KiB, so it fills quickly.
        mounted_ = ::geteuid() == 0 &&
                   ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk()
    {
        // MNT_DETACH detaches the mount even while a file on it is still open.
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Takes every free byte, as the other users of a share would.
    void fill()
    {
        QFile filler(folder_ + QStringLiteral("/riempitivo"));
        // Unbuffered makes each write reach the file system at once, so a write that does not fit
        // comes back short instead of waiting in a buffer.
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'x');
        // Writes whole 4096-byte blocks until one comes back short, then single bytes, so even the
        // space smaller than a block is taken.
        while (filler.write(block) == block.size()) {}
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) {}
    }
    // Removing the filler gives the space back and keeps it out of the folder listing at the end.
    void free() { QFile::remove(folder_ + QStringLiteral("/riempitivo")); }

private:
    QString folder_;
    bool mounted_ = false;
};

}  // namespace

class TestFailedWrites : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Changes the password from the default through the window; the messages shown.
    QStringList changePassword(const QString& folder)
    {
        // The folder is set before the flow starts, so its windows read and write there.
        environment::setProgramFolder(folder);
        WindowFlow flow;
        flow.start();
        QWidget* login = flow.window("TfrmPassword");
        QWidget* change = flow.window("TfrmCambiaPassword");
        clickOn(login, "btnCambiaPassword");
        // The old password typed is the default that each test writes beforehand.
        typeInto(change, "txtPasswordOld", "girasolebianco");
        typeInto(change, "txtPasswordNew", "nuova");
        typeInto(change, "txtConferma", "nuova");
        clickOn(change, "cmdOK");
        // Every message shown during the change, in order.
        return env->messageTexts();
    }

    // Exports the students; the failure, if any, is planned once the window has read the archive.
    QStringList exportStudents(const QString& folder, int failing = -1)
    {
        environment::setProgramFolder(folder);
        ExportWindow window(exporting::studentsExport(), nullptr);
        window.show();
        // A negative value plans no fault, which lets the test on a really full disk have the disk
        // itself fail.
        if (failing >= 0) file_faults::failAt(file_faults::Operation(failing), 1, ENOSPC);
        // The answers are queued before the click, because the questions come up while cmdEsporta
        // is being handled.
        messages::setNextAnswers({true, false});
        clickOn(&window, "cmdEsporta");
        return env->messageTexts();
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        // file_faults is reset before the environment goes, so no planned fault carries into the
        // next test.
        file_faults::reset();
        env.reset();
    }

    void failedPasswordWriteKeepsTheOldPassword_data()
    {
        QTest::addColumn<int>("operation");
        // Each row makes one step of the write fail with ENOSPC, from opening the file to renaming
        // it into place; the row named for a full disk fails the flush.
        QTest::newRow("open") << int(file_faults::Operation::Open);
        QTest::newRow("full disk") << int(file_faults::Operation::Flush);
        QTest::newRow("sync") << int(file_faults::Operation::Sync);
        QTest::newRow("close") << int(file_faults::Operation::Close);
        QTest::newRow("rename") << int(file_faults::Operation::Rename);
    }
    void failedPasswordWriteKeepsTheOldPassword()
    {
        QFETCH(int, operation);
        // A known password is stored first, so its exact bytes can be compared after the failed
        // change.
        password::writeStored(env->path(password::kFileName), password::kDefault);
        const QByteArray before = env->readFile(password::kFileName);
        file_faults::failAt(file_faults::Operation(operation), 1, ENOSPC);
        // The failure must be reported with that one message alone, and no success message.
        QCOMPARE(changePassword(env->folder()), QStringList{kChangeFailure});
        QCOMPARE(env->readFile(password::kFileName), before);
    }

    // The export faces the same five failing steps as the password write.
    void failedExportKeepsTheEarlierFile_data() { failedPasswordWriteKeepsTheOldPassword_data(); }
    void failedExportKeepsTheEarlierFile()
    {
        QFETCH(int, operation);
        env->writeFile("Registro_Allievi.xls", "esportazione precedente");
        const QStringList shown = exportStudents(env->folder(), operation);
        // The export question is still asked, then the failure is shown; no success is reported.
        QCOMPARE(shown, (QStringList{export_messages::kAskToExport, export_messages::kFailed}));
        QCOMPARE(env->readFile("Registro_Allievi.xls"), QByteArray("esportazione precedente"));
    }

    void reallyFullDiskIsReportedAndLosesNothing()
    {
        const QString folder = env->folder() + QStringLiteral("/condivisa");
        FullDisk disk(folder);
        if (!disk.mounted()) QSKIP("a small file system can be mounted only with the privileges to do so");
        password::writeStored(folder + u'/' + password::kFileName, password::kDefault);
        // Read through env with a relative path, since the shared folder lies inside the
        // environment's folder.
        const QByteArray password = env->readFile(QStringLiteral("condivisa/") + password::kFileName);
        env->writeFile(QStringLiteral("condivisa/Registro_Allievi.xls"), "esportazione precedente");
        // From here on, every write into the folder finds no space.
        disk.fill();

        QCOMPARE(changePassword(folder), QStringList{kChangeFailure});
        // The same messages as with a planned fault, this time caused by the disk itself.
        QCOMPARE(exportStudents(folder), (QStringList{export_messages::kAskToExport, export_messages::kFailed}));
        disk.free();
        QCOMPARE(env->readFile(QStringLiteral("condivisa/") + password::kFileName), password);
        QCOMPARE(env->readFile(QStringLiteral("condivisa/Registro_Allievi.xls")), QByteArray("esportazione precedente"));
        // The stored password still reads as the default one.
        QCOMPARE(password::readStored(folder + u'/' + password::kFileName), std::optional<QString>("GIRASOLEBIANCO"));
        // Hidden files are listed too, so a temporary file left by either write would lengthen
        // this list; the filler is already gone after free.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Allievi.pro", "Registro_Allievi.xls", password::kFileName}));
    }
};

QTEST_MAIN(TestFailedWrites)
#include "tst_failed_writes.moc"
