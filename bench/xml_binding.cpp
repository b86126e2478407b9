// Reading a large scene document through the binding (parse included) against
// TinyXML parsing and walking the same text on its own.
#include "data/THOScene.h"
#include "shell/XmlInputLimits.h"
#include "data/XmlDocuments.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// Builds the scene as records and lets SaveRecordText turn it into text, so the input has the
// shape the binding itself writes. Objects go into fields of 500: 5000 objects make ten fields,
// 1200 make fields of 500, 500 and 200, and zero or fewer make no field.
std::string MakeSceneText(int objects)
{
    THOScene scene;
    const int perField = 500;
    for (int f = 0; f * perField < objects; ++f)
    {
        TWorldField field;
        field.index = f;
        field.rect.right = 1024;
        field.rect.bottom = 768;
        // The first bound cuts the last field short and the second ends a full one: with 1200
        // objects, field 2 runs from 1000 to 1199.
        for (int i = f * perField; i < objects && i < (f + 1) * perField; ++i)
        {
            THOObject object;
            object.name = "object_" + std::to_string(i);
            // Gives many coordinates a fractional part: object 1030 lands at x 6.5 and y 327.5
            // (262 * 1.25).
            object.position = engVector(static_cast<float>(i % 1024) + 0.5f, static_cast<float>(i % 768) * 1.25f);
            object.rotation = 0.01f * static_cast<float>(i);
            object.layer = i % 7;
            object.current_state = i % 3;
            object.inventory_obj = i % 5 == 0 ? "key" : "";
            object.type = i % 4;
            field.objects.push_back(object);
        }
        scene.fields.push_back(field);
    }
    // The buffer handed back belongs to this function, so it is copied into the string before
    // being freed with delete[].
    char* text = nullptr;
    SaveRecordText(&text, "Scene", scene);
    std::string result(text);
    delete[] text;
    return result;
}

// What a reader by hand has to do at least: visit every node and its values.
size_t Walk(const TiXmlNode* node)
{
    // Sums the lengths of the values below the node, not the node's own, so the result depends on
    // everything visited. The recursion goes as deep as the elements are nested.
    size_t count = 0;
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
    {
        count += std::char_traits<char>::length(child->Value());
        // ToElement gives null for text, comments and other nodes without attributes; those add
        // only their own value.
        if (const TiXmlElement* element = child->ToElement())
        {
            for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
                count += std::char_traits<char>::length(a->Value());
        }
        count += Walk(child);
    }
    return count;
}

// Times LoadRecordText together with the construction of an empty scene. The object count is
// overwritten on each call, not added up.
double BindingMs(const std::string& text, size_t* objects)
{
    const auto start = std::chrono::steady_clock::now();
    THOScene scene;
    LoadRecordText(text.c_str(), "Scene", &scene);
    // Taken before the objects are counted and before the scene is destroyed, so neither is part
    // of the returned time.
    const auto end = std::chrono::steady_clock::now();
    *objects = 0;
    for (const TWorldField& field : scene.fields)
        *objects += field.objects.size();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Adds the walked length to the sink without resetting it, so the caller must set it to zero
// first.
double TinyXmlMs(const std::string& text, size_t* sink)
{
    const auto start = std::chrono::steady_clock::now();
    {
        // The document's release counts on both sides.
        TiXmlDocument doc;
        doc.Parse(text.c_str());
        *sink += Walk(&doc);
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

const std::string& SceneText()
{
    // Built on the first call and kept until exit, so both readers get identical bytes and the
    // returned reference stays valid.
    static const std::string text = MakeSceneText(5000);
    return text;
}

void BM_SceneThroughBinding(benchmark::State& state)
{
    size_t objects = 0;
    // The library times the whole call, scene destruction included; the returned milliseconds only
    // serve to keep the result in use.
    for (auto _ : state)
        benchmark::DoNotOptimize(BindingMs(SceneText(), &objects));
}
BENCHMARK(BM_SceneThroughBinding)->Unit(benchmark::kMillisecond);

void BM_SceneTinyXmlParseAndWalk(benchmark::State& state)
{
    size_t sink = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TinyXmlMs(SceneText(), &sink));
}
BENCHMARK(BM_SceneTinyXmlParseAndWalk)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // "--summary": the best of several runs of each, as one line.
    if (argc > 1 && std::string(argv[1]) == "--summary")
    {
        const std::string& text = SceneText();
        // Larger than any real run, so the first measurement replaces it. The minimum is kept
        // because interruptions only make a run slower.
        double binding = 1e30;
        double tiny = 1e30;
        size_t objects = 0;
        size_t sink = 0;
        // Each side in a block of its own: the allocator's state after the other
        // side's release would otherwise weigh on whichever runs second.
        for (int i = 0; i < 12; ++i)
            binding = std::min(binding, BindingMs(text, &objects));
        for (int i = 0; i < 12; ++i)
            tiny = std::min(tiny, TinyXmlMs(text, &sink));
        std::printf("xml objects=%zu binding_ms=%.1f tinyxml_ms=%.1f\n", objects, binding, tiny);
        // A walk that summed nothing makes the exit code 1, which also keeps its result in use.
        return sink == 0 ? 1 : 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--split")
    {
        // Where the binding's time goes: parse, bind, release of the document.
        const std::string& text = SceneText();
        // Every round prints its own two lines; nothing is averaged or reduced to a best value.
        for (int i = 0; i < 5; ++i)
        {
            const auto t0 = std::chrono::steady_clock::now();
            // On the heap so that its release can be timed alone, between t2 and t3, rather than
            // at the end of the scope.
            auto* doc = new TiXmlDocument;
            ParseXmlText(text.c_str(), text.size(), doc);
            const auto t1 = std::chrono::steady_clock::now();
            THOScene scene;
            LoadValueFromElement(doc->RootElement(), &scene);
            const auto t2 = std::chrono::steady_clock::now();
            delete doc;
            const auto t3 = std::chrono::steady_clock::now();
            // Constructed before t4, so the "whole" figure covers the load alone.
            THOScene whole;
            const auto t4 = std::chrono::steady_clock::now();
            LoadRecordText(text.c_str(), "Scene", &whole);
            const auto t5 = std::chrono::steady_clock::now();
            const bool within = XmlWithinLimits(text.c_str(), text.size());
            const auto t6 = std::chrono::steady_clock::now();
            std::printf("whole %.1f limits %.1f (%d)\n", std::chrono::duration<double, std::milli>(t5 - t4).count(),
                        std::chrono::duration<double, std::milli>(t6 - t5).count(), within);
            std::printf("parse %.1f bind %.1f release %.1f\n",
                        std::chrono::duration<double, std::milli>(t1 - t0).count(),
                        std::chrono::duration<double, std::milli>(t2 - t1).count(),
                        std::chrono::duration<double, std::milli>(t3 - t2).count());
        }
        return 0;
    }
    // Reached only without the two modes above. Initialize takes the arguments by address because
    // it removes the flags it recognises.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
