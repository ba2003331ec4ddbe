#include "tools/host/WineWorkarounds.h"

#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
#include <dxgi.h>
#include <windows.h>

namespace
{
/** JUCE repaints a window after each vertical blank of its screen, which it waits for with
    IDXGIOutput::WaitForVBlank. Wine 8 lacks that call, so an editor paints only once. */
HRESULT STDMETHODCALLTYPE waitForVBlankBySleeping (IDXGIOutput*)
{
    Sleep (16);
    return S_OK;
}

bool runningUnderWine()
{
    auto* ntdll = GetModuleHandleW (L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress (ntdll, "wine_get_version") != nullptr;
}
} // namespace

void applyWineWorkarounds()
{
    if (! runningUnderWine())
        return;

    IDXGIFactory* factory = nullptr;
    if (FAILED (CreateDXGIFactory (__uuidof(IDXGIFactory), reinterpret_cast<void**> (&factory))))
        return;

    IDXGIAdapter* adapter = nullptr;
    if (SUCCEEDED (factory->EnumAdapters (0, &adapter)))
    {
        IDXGIOutput* output = nullptr;
        if (SUCCEEDED (adapter->EnumOutputs (0, &output)))
        {
            // Every output of the process, the plug-in's included, shares this table of methods.
            constexpr size_t waitForVBlankEntry = 10;
            auto** methods = *reinterpret_cast<void***> (output);
            DWORD previous = 0;
            if (VirtualProtect (&methods[waitForVBlankEntry], sizeof (void*), PAGE_READWRITE, &previous))
            {
                methods[waitForVBlankEntry] = reinterpret_cast<void*> (&waitForVBlankBySleeping);
                VirtualProtect (&methods[waitForVBlankEntry], sizeof (void*), previous, &previous);
            }
            output->Release();
        }
        adapter->Release();
    }
    factory->Release();
}
#else
void applyWineWorkarounds() {}
#endif
