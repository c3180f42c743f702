#include "app/modules.h"
#include "engine/scene/content_check.h"

int main() {
    App::RegisterModules();
    return Engine::CheckContent() == 0 ? 0 : 1;
}
