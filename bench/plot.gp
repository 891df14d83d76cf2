# Each case's ratio to std::priority_queue (below 1 is faster); data, out and
# hash (of the data, which the footer names) are set with -e.
set terminal svg size 1100,700 font "Helvetica,11" noenhanced background rgb "white"
set output out
set title "Median time per operation, as a ratio to std::priority_queue<int> (below 1.0 is faster)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set xtics rotate by 35 right scale 0
set bmargin 9
set lmargin 16
set yrange [0:*]
set grid ytics
set key outside top center horizontal
set label "drawn from benchmarks.dat, data ".hash at screen 0.99, screen 0.015 right font ",8" textcolor rgb "#888888"
set arrow from graph 0, first 1 to graph 1, first 1 nohead lw 2 dt 2 lc rgb "#444444" front
plot data using 2:xtic(1) title "MaxHeap" lc rgb "#d9480f", \
     data using 3 title "std::push_heap/pop_heap (same code as priority_queue: the noise)" lc rgb "#9aa5b1"
