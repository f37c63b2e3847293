#include <dlfcn.h>
#include <rtm/Manager.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <list>
#include <map>
#include <stdexcept>
#include <string_view>

#include "standins/rt_middleware/config.h"
#include "standins/rt_middleware/hosted_component.h"
#include "standins/rt_middleware/naming.h"
#include "standins/rt_middleware/report.h"

namespace RTC {
namespace {

namespace fs = std::filesystem;

// The longest that a frozen name server delays the shutdown.
constexpr std::chrono::milliseconds kNameServerTimeout{500};

std::optional<fs::path> ConfigOption(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-f") {
            return argv[i + 1];
        }
    }
    return std::nullopt;
}

fs::path FindModule(const fs::path& module, const std::vector<std::string>& loadPath) {
    if (loadPath.empty()) {
        return module;  // The dynamic loader searches, beside this library among other places.
    }
    for (const std::string& folder : loadPath) {
        if (fs::exists(folder / module)) {
            return folder / module;
        }
    }
    throw std::runtime_error("no module " + module.string() + " in manager.modules.load_path");
}

// Gives the module's initialiser. A module stays loaded for good, as the ORB keeps pointers into it.
Manager::InitProc LoadModule(const fs::path& file) {
    void* module = dlopen(file.c_str(), RTLD_NOW);
    if (module == nullptr) {
        throw std::runtime_error(std::string("cannot load module ") + dlerror());
    }
    const std::string name = file.stem().string() + "Init";
    void* initialiser = dlsym(module, name.c_str());
    if (initialiser == nullptr) {
        throw std::runtime_error("module " + file.string() + " has no initialiser " + name);
    }
    return reinterpret_cast<Manager::InitProc>(initialiser);
}

}  // namespace

// All that exists between a successful start and the shutdown. Its failures are exceptions.
class Manager::Runtime {
public:
    Runtime(Manager* manager, rt::Config config)
        : m_manager(manager),
          m_config(std::move(config)),
          m_orb(m_config.endpoint),
          m_adapter(m_orb.Listen()),
          m_nameServer(m_orb.Get(), m_config.nameServer, kNameServerTimeout) {}

    ~Runtime() {
        // All at once, so that the time-outs of a frozen name server do not add up.
        for (std::jthread& name : m_names) {
            name.request_stop();
        }
        m_names.clear();
        // Waits for the requests in progress. Only then may the components and their servants go.
        rt::Attempt([this] { m_orb.Get()->shutdown(true); });
    }

    void Activate(InitProc initProc) {
        for (const std::string& module : m_config.preload) {
            LoadModule(FindModule(module, m_config.loadPath))(m_manager);
        }
        if (initProc != nullptr) {
            initProc(m_manager);
        }
        for (const std::string& implementationId : m_config.precreate) {
            Create(implementationId);
        }
        for (const std::string& name : m_config.preactivation) {
            FindComponent(name).Activate();
        }
        // Last, so that a component that can be found is ready.
        for (rt::HostedComponent& component : m_components) {
            BindName(component);
        }
        m_activated = true;
    }

    bool Register(const coil::Properties& profile, CreateProc create, DeleteProc destroy) {
        const Factory factory{profile.Value("type_name"), std::atoi(profile.Value("max_instance").c_str()),
                              create, destroy};
        return m_factories.emplace(profile.Value("implementation_id"), factory).second;
    }

    RTObject_impl* Create(const std::string& implementationId) {
        Factory& factory = FindFactory(implementationId);
        const std::string name = factory.typeName + std::to_string(factory.instances);
        if (factory.maxInstances > 0 && factory.instances == factory.maxInstances) {
            throw std::runtime_error("cannot create component " + name + ": max_instance is reached");
        }
        RTObject_impl* const component = factory.create(m_manager);
        rt::OwnedComponent owned(component, factory.destroy);
        if (component == nullptr || component->onInitialize() != RTC_OK) {
            throw std::runtime_error("cannot create component " + name);
        }
        ++factory.instances;
        rt::HostedComponent& hosted = m_components.emplace_back(name, std::move(owned), m_adapter);
        if (m_activated) {
            BindName(hosted);
        }
        return component;
    }

private:
    struct Factory {
        std::string typeName;
        int maxInstances;  // 0 for any number.
        CreateProc create;
        DeleteProc destroy;
        int instances = 0;
    };

    Factory& FindFactory(const std::string& implementationId) {
        const auto found = m_factories.find(implementationId);
        if (found == m_factories.end()) {
            throw std::runtime_error("no loaded module has a component " + implementationId);
        }
        return found->second;
    }

    rt::HostedComponent& FindComponent(const std::string& name) {
        const auto found = std::ranges::find(m_components, name, &rt::HostedComponent::Name);
        if (found == m_components.end()) {
            throw std::runtime_error("no component " + name + " to activate");
        }
        return *found;
    }

    void BindName(rt::HostedComponent& component) {
        m_names.push_back(rt::HoldName(m_nameServer, {rt::LocalHostName(), component.Name()},
                                       m_adapter->servant_to_reference(&component)));
    }

    Manager* m_manager;
    rt::Config m_config;
    rt::Orb m_orb;
    PortableServer::POA_var m_adapter;
    rt::NameServer m_nameServer;
    std::map<std::string, Factory> m_factories;
    std::list<rt::HostedComponent> m_components;
    std::vector<std::jthread> m_names;
    bool m_activated = false;
};

Manager::Manager(int argc, char** argv) {
    rt::Attempt(
        [&] { m_runtime = std::make_unique<Runtime>(this, rt::ReadConfig(ConfigOption(argc, argv))); });
}

Manager::~Manager() = default;

Manager* Manager::init(int argc, char** argv) {
    static auto* const manager = new Manager(argc, argv);
    std::signal(SIGINT, [](int) { manager->terminate(); });
    return manager;
}

void Manager::setModuleInitProc(InitProc procedure) {
    m_initProc = procedure;
}

bool Manager::activateManager() {
    if (m_runtime && !rt::Attempt([this] { m_runtime->Activate(m_initProc); })) {
        m_runtime.reset();
    }
    return m_runtime != nullptr;
}

void Manager::runManager(bool noBlock) {
    RequireRuntime();
    if (!noBlock) {
        join();
    }
}

bool Manager::registerFactory(coil::Properties& profile, CreateProc create, DeleteProc destroy) {
    return m_runtime && m_runtime->Register(profile, create, destroy);
}

RTObject_impl* Manager::createComponent(const char* implementationId) {
    RTObject_impl* component = nullptr;
    if (m_runtime) {
        rt::Attempt([&] { component = m_runtime->Create(implementationId); });
    }
    return component;
}

void Manager::terminate() {
    m_terminated = true;
    m_terminated.notify_all();
}

void Manager::join() {
    RequireRuntime();
    m_terminated.wait(false);
    m_runtime.reset();
}

void Manager::RequireRuntime() const {
    if (!m_runtime) {
        rt::Report("the manager is not active");
        std::abort();
    }
}

}  // namespace RTC
