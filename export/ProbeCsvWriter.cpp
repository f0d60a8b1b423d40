/*
 * Computes the field at each probe for a frame's time and puts that frame's rows into the sink in
 * one call. Open comes first, as it sets the sink and writes the column names.
 */
#include "export/ProbeCsvWriter.h"

#include "export/CsvWriter.h"

bool TProbeCsvWriter::Open(TByteSink& sink) {
    FSink = &sink;
    return Put("frame,t,x,y,Er,Etheta,Ex,Ey,cB,Sx,Sy\n");
}

bool TProbeCsvWriter::AddFrame(int frame, float time, float omega, float waveNumber,
                               const std::vector<TProbePoint>& probes, const TSource& source) {
    std::string rows;
    const std::string prefix = std::to_string(frame) + ',' + FormatNineDigits(time) + ',';
    for (const TProbePoint& probe : probes) {
        const TProbeField field = FieldAt(probe, time, omega, waveNumber, source);
        rows += prefix;
        // The order follows the header's columns; Sy is added apart so that no comma ends the row.
        for (const float value : {probe.X, probe.Y, field.Er, field.Etheta, field.Ex, field.Ey,
                                  field.CB, field.Sx}) {
            rows += FormatNineDigits(value);
            rows += ',';
        }
        rows += FormatNineDigits(field.Sy);
        rows += '\n';
    }
    return Put(rows);
}

bool TProbeCsvWriter::Put(const std::string& text) {
    // The sink writes its reason straight into FError, which then stops every later call.
    return FError.empty() &&
           FSink->Put(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), FError);
}
