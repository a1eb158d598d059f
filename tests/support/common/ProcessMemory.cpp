#include "support/common/ProcessMemory.h"

#include <fstream>
#include <string>

#include <unistd.h>

namespace Testing {

namespace {

/// A line of the process's status, such as "VmHWM:   1364 kB", in megabytes; 0 when it is not there.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
        return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakResidentMegabytes() {
    // Not the resource usage's maximum: that one keeps the peak of every thread that has ended, whatever is reset.
    return StatusMegabytes("VmHWM");
}

bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

}  // namespace Testing
