# Time per operation against N, one panel per case; data and out are set with -e.
set terminal pngcairo size 1400,700 font ",10" noenhanced
set output out
set multiplot layout 2,4 title "Time per heap operation (ns, fastest of 15 runs) against N"
set logscale x 2
set xtics ("2^10" 1024, "2^16" 65536, "2^20" 1048576)
set grid
kinds = "fill_drain steady"
patterns = "random ascending descending few"
do for [k = 1:2] {
  do for [p = 1:4] {
    set title word(kinds, k) . ", " . word(patterns, p) . " keys"
    set yrange [0:*]
    # One legend, in the first panel: it would hide lines in the others.
    if (k == 1 && p == 1) { set key top left opaque box } else { unset key }
    i = (k - 1) * 4 + (p - 1)
    plot data index i using 1:2 with linespoints lw 2 title "MaxHeap", \
         data index i using 1:3 with linespoints lw 2 title "std::priority_queue", \
         data index i using 1:4 with linespoints lw 2 dt 2 title "std::push_heap/pop_heap"
  }
}
unset multiplot
