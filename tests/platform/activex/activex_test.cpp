/*
 * Tests the per-user control registry and the hosting layer that loads a control library and asks
 * it for a control by ProgID. The registry is a text file of ProgID=library lines, placed under
 * the test environment's app-data folder. registerControl and unregisterControl change it,
 * registeredLibrary reads it, and libraryFor also consults a registry shipped in the program
 * folder. registerServer runs a library's own registration; after that, createControl loads the
 * library named for a ProgID and returns a control of the asked interface, or fails with a reason
 * in the error string.
 */
#include "platform/activex/control_registry.h"
#include "platform/activex/hosting.h"
#include "tests/platform/activex/sample_control.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Path of the sample control library, given to the compiler as SAMPLE_CONTROL_LIBRARY; a
// registration of that library is expected to store exactly this path.
const QString SampleLibrary = QStringLiteral(SAMPLE_CONTROL_LIBRARY);

// An interface the sample library does not make: its id differs from ISampleControl's, so asking
// for it exercises the wrong-interface failure.
struct ISomethingElse : activex::IControl {
    static constexpr const char* interfaceId = "Sample.ISomethingElse.1";
};

// Asks the sample library, through its SampleLiveControls export, how many controls are alive.
// RTLD_NOLOAD gives a handle only when the library is already in the process, so this never loads
// it: a library nobody has loaded counts as 0, and -1 means the export was not found.
int liveSampleControls()
{
    void* library = dlopen(QFile::encodeName(SampleLibrary).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return 0;
    auto live = reinterpret_cast<LiveControlsFunction>(dlsym(library, "SampleLiveControls"));
    dlclose(library);
    return live ? live() : -1;
}

// Registering an existing ProgID again replaces its library in place rather than adding a line:
// after the three calls the file holds A.One first, now with /lib/newer.so, then B.Two.
TEST(ControlRegistry, KeepsOneLinePerProgIdAndForgetsUnregisteredOnes)
{
    TempEnvironment env;
    EXPECT_TRUE(activex::registryFile().startsWith(env.appData()));
    EXPECT_FALSE(activex::registeredLibrary("A.One"));

    ASSERT_TRUE(activex::registerControl("A.One", "/lib/one.so"));
    ASSERT_TRUE(activex::registerControl("B.Two", "/lib/two.so"));
    ASSERT_TRUE(activex::registerControl("A.One", "/lib/newer.so"));
    EXPECT_EQ(activex::registeredLibrary("A.One"), QString("/lib/newer.so"));
    EXPECT_EQ(activex::registeredLibrary("B.Two"), QString("/lib/two.so"));
    EXPECT_EQ(readFile(activex::registryFile()), "A.One=/lib/newer.so\nB.Two=/lib/two.so\n");

    ASSERT_TRUE(activex::unregisterControl("A.One"));
    EXPECT_FALSE(activex::registeredLibrary("A.One"));
    EXPECT_TRUE(activex::registeredLibrary("B.Two"));
    // Unregistering a ProgID that was never there still succeeds.
    EXPECT_TRUE(activex::unregisterControl("Never.Registered"));
}

TEST(ControlRegistry, RefusesNamesThatWouldBreakTheFile)
{
    TempEnvironment env;
    // An empty ProgID, one holding '=' and one holding a newline are all refused, since each would
    // split or blur a ProgID=library line.
    for (const QString& progId : {QString(), QString("A=B"), QString("A\nB.C")})
        EXPECT_FALSE(activex::registerControl(progId, "/lib/x.so")) << progId.toStdString();
    // A newline in the library path is refused too; had it been written, its second half would
    // read back as a B.Two line.
    EXPECT_FALSE(activex::registerControl("A.One", "/lib/x.so\nB.Two=/evil.so"));
    EXPECT_FALSE(activex::registeredLibrary("B.Two"));
}

TEST(ControlRegistry, AFifoForTheFileIsNoRegistryAndHoldsNobody)
{
    TempEnvironment env;
    QDir().mkpath(QFileInfo(activex::registryFile()).path());
    // A FIFO stands where the registry file belongs; opening a FIFO to read can wait for a writer
    // that never comes.
    const FifoTrap trap(activex::registryFile());
    ASSERT_TRUE(trap.made());
    // The lookup must treat the FIFO as no registry, find nothing and leave the trap unsprung.
    EXPECT_FALSE(activex::registeredLibrary("A.One"));
    EXPECT_FALSE(trap.sprung());
}

TEST(Hosting, SelfRegisteredLibraryMakesItsControlByProgId)
{
    TempEnvironment env;
    QString error;
    EXPECT_FALSE(activex::createControl<ISampleControl>("Sample.Control", &error));
    EXPECT_TRUE(error.contains("not registered")) << error.toStdString();

    // With false, registerServer runs the library's own registration, which records the path it
    // finds from one of its own addresses; with true, as further down, it unregisters.
    ASSERT_TRUE(activex::registerServer(SampleLibrary, false, &error)) << error.toStdString();
    EXPECT_EQ(activex::registeredLibrary("Sample.Control"), SampleLibrary);
    {
        // The inner block bounds the control's life: when this pointer leaves scope the host
        // releases the control, so the library's live count goes from 1 to 0.
        auto control = activex::createControl<ISampleControl>("Sample.Control", &error);
        ASSERT_TRUE(control) << error.toStdString();
        EXPECT_EQ(control->answer(), 42);
        EXPECT_EQ(liveSampleControls(), 1);
        QWidget form;
        // Face builds the control's widget as a child of the given form.
        EXPECT_EQ(control->Face(&form)->parent(), &form);
    }
    EXPECT_EQ(liveSampleControls(), 0) << "leaving the host's pointer releases the control";

    ASSERT_TRUE(activex::registerServer(SampleLibrary, true, &error)) << error.toStdString();
    EXPECT_FALSE(activex::registeredLibrary("Sample.Control"));
}

TEST(Hosting, FailsWithAReasonForAWrongInterfaceOrAMissingLibrary)
{
    TempEnvironment env;
    QString error;
    ASSERT_TRUE(activex::registerServer(SampleLibrary, false, &error));
    // The sample library answers an interface id it does not know with E_NOINTERFACE, and the host
    // turns that into a sentence naming the ProgID, the interface id and the code.
    EXPECT_FALSE(activex::createControl<ISomethingElse>("Sample.Control", &error));
    EXPECT_TRUE(error.endsWith("does not make Sample.Control as Sample.ISomethingElse.1: the library and this program "
                               "are of different versions (0x80004002)"))
        << error.toStdString();

    // The registry accepts a path whose file does not exist; only createControl finds out, and its
    // error names the missing file.
    ASSERT_TRUE(activex::registerControl("Sample.Control", env.root() + "/gone.so"));
    EXPECT_FALSE(activex::createControl<ISampleControl>("Sample.Control", &error));
    EXPECT_TRUE(error.contains("gone.so")) << error.toStdString();

    // registerServer on a missing library fails without writing any registration.
    EXPECT_FALSE(activex::registerServer(env.root() + "/gone.so", false, &error));
    EXPECT_FALSE(activex::registeredLibrary("Other"));
}

// The program folder's registry names its libraries relative to the program folder; a per-user line
// wins only while its library exists.
TEST(Hosting, TheProgramFoldersControlsServeAnyAccountUnlessAUserLineNamesAnExistingLibrary)
{
    TempEnvironment env;
    ASSERT_EQ(activex::shippedRegistryFile(), env.program() + "/activex/controls");
    const QString shipped = env.program() + "/libsample.so";
    ASSERT_TRUE(QDir().mkpath(env.program()));
    // Two links to the one sample library: one in the program folder, where a relative shipped
    // line points, and one elsewhere for a per-user line.
    ASSERT_TRUE(QFile::link(SampleLibrary, shipped));
    const QString elsewhere = env.root() + "/other/libsample.so";
    ASSERT_TRUE(QDir().mkpath(env.root() + "/other"));
    ASSERT_TRUE(QFile::link(SampleLibrary, elsewhere));
    const QString gone = env.root() + "/gone.so";

    // Each case sets at most one shipped line and one per-user line. With libsample.so shipped and
    // the user naming gone.so, the user's file is missing, so the shipped line wins and resolves
    // against the program folder to shipped. With only Other.Control shipped, nothing else names
    // Sample.Control, so the user's missing library is still returned.
    const struct {
        const char* name;
        QByteArray shippedLine; // empty: no registry in the program folder
        QString userLibrary;     // empty: no per-user line
        std::optional<QString> expected;
    } cases[] = {
        {"nothing anywhere", {}, {}, std::nullopt},
        {"shipped only", "Sample.Control=libsample.so", {}, shipped},
        {"the user's existing library wins", "Sample.Control=libsample.so", elsewhere, elsewhere},
        {"the user's library is gone", "Sample.Control=libsample.so", gone, shipped},
        {"gone and nothing shipped names it", "Other.Control=libsample.so", gone, gone},
        {"an absolute shipped line", "Sample.Control=" + elsewhere.toUtf8(), {}, elsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both registries are cleared each round so no case sees an earlier case's lines.
        QFile::remove(activex::registryFile());
        QFile::remove(activex::shippedRegistryFile());
        if (!c.shippedLine.isEmpty())
            writeFile(activex::shippedRegistryFile(), c.shippedLine + "\n");
        if (!c.userLibrary.isEmpty()) {
            ASSERT_TRUE(activex::registerControl("Sample.Control", c.userLibrary));
        }
        EXPECT_EQ(activex::libraryFor("Sample.Control"), c.expected);
    }

    // With nothing registered for the user, the shipped library makes the control.
    QFile::remove(activex::registryFile());
    // The relative shipped line alone lets createControl load the library and make the control.
    writeFile(activex::shippedRegistryFile(), "Sample.Control=libsample.so\n");
    QString error;
    auto control = activex::createControl<ISampleControl>("Sample.Control", &error);
    ASSERT_TRUE(control) << error.toStdString();
    EXPECT_EQ(control->answer(), 42);
}

TEST(Hosting, FindsTheFileOfTheLibraryThatHoldsAnAddress)
{
    // RTLD_NODELETE keeps the library mapped after dlclose, so the looked-up address stays inside
    // a loaded library.
    void* library = dlopen(QFile::encodeName(SampleLibrary).constData(), RTLD_NOW | RTLD_NODELETE);
    ASSERT_TRUE(library);
    // libraryPathOf maps an address back to the file of the library that holds it;
    // DllRegisterServer's address must give the sample library's path.
    EXPECT_EQ(activex::libraryPathOf(dlsym(library, "DllRegisterServer")), SampleLibrary);
    dlclose(library);
}

} // namespace
