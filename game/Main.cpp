#include "engine/Core/Log.h"

int main() {
    eng::logInfo("[Glissom] Boot");
    return 0;
}
