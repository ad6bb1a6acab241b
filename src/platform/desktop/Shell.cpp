/*
 * Brings the simulated device up in order: command line, platform services, handset, and then the
 * control channel or the window, which keeps control until its run ends. The services are set up
 * before the handset exists.
 */
#include "platform/desktop/Shell.h"

#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/desktop/ControlChannel.h"
#include "platform/desktop/Handset.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Window.h"
#include "platform/io/FileUtils.h"
#include "platform/io/HttpClient.h"

namespace vantry {
namespace {

void setUpPlatform(const Options& options) {
    // The folder is checked before it is set, so a wrong path ends the start here.
    if (!FileUtils::directoryExists(options.assets)) giveUp("there is no book in " + options.assets);
    FileUtils::instance().setAssetsFolder(options.assets);
    if (!FileUtils::instance().setWritablePath(options.data))
        giveUp("cannot create the folder " + options.data);
    for (const auto& [host, address] : options.connectTo) HttpClient::instance().connectTo(host, address);
    // This tests whether a seed was given, not its value, so a seed of 0 counts.
    if (options.seed) seedRandom(*options.seed);
}

}  // namespace

void runShell(int argc, char** argv) {
    shareOneHeapBetweenThreads();
    const Options options = Options::parse(argc, argv);
    setUpPlatform(options);
    Handset handset(options);
    if (options.control) {
        ControlChannel(handset).run();
    } else {
        // The temporary dies at the end of this statement, before the handset that it refers to.
        Window(handset).run();
    }
}

}  // namespace vantry
