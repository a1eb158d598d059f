// Ships the sources that need no building: content/resources and content/streaming.

#include "content/builder/Step.h"
#include "engine/assets/Resources.h"

namespace Content {
namespace {

using engine::Resources;

// Reads the file while planning, so that its contents are the job's input and the job writes those
// same bytes.
void Copy(Step& step, const std::string& source, const std::string& file) {
    const std::string contents = step.Read(source);
    step.Add(source, {contents}, [=](Output& output) { output.Add(file, ToBytes(contents)); });
}

void Plan(Step& step) {
    for (const std::string& source : step.List(Resources::RESOURCES_FOLDER)) {
        // Cuts off the folder and the slash after it: "resources/ui/a.png" would lose ten
        // characters and leave "ui/a.png". Streaming files below keep their whole path.
        Copy(step, source, Resources::FileOf(source.substr(Resources::RESOURCES_FOLDER.size() + 1)));
    }
    for (const std::string& source : step.List(Resources::STREAMING_ASSETS_FOLDER)) Copy(step, source, source);
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, Content::Plan);
}
