// Checks of the seven keyword tables: their shape, the order of their keys,
// the values that matter, and the lookup rule with its index.
#include "translate/keyword_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Texts = std::vector<Text>;
constexpr std::string_view kCrLf = "\r\n";

Texts rows_of(KeywordTable table) { return split_at_delimiter(keyword_table_text(table), kCrLf); }

// Expected key lists, written as they are documented for the tables. A
// bracketed entry stands for a row with no usable key (a header line, a
// pair with an empty key); notes in parentheses describe odd keys. The
// attribute value list shows 文件上传 with its mended value "File".
constexpr const char* kTagNames = R"(
文件声明, 开头, 标题, 内容, 段落, 换行, 水平线, 居中, 预设格式, 定义元素, 不折行, 建议折行, 加粗, 粗体, 强调, 斜体, 打字字体, 加上底线, 1号, 2号, 3号, 4号, 5号, 6号, 设置文字, 设置字形, 字体加大, 字体缩细, 删除线, 字体加宽, 斜体效果, 缩排字体, 下标字, 上标字, 有序列表, 无序列表, 列表项目, 选单列表, 目录列表, 定义列表, 定义条目, 定义内容, 表格, 表格标题, 表格行, 表格列, 表格标头, 表单, 文字区块, 输入域, 组合框, 选项, 图片, 链接, 基准, 框架设定, 框窗设定, 页内框架, 不支援框架, 图像映射, 链接区域, 背景声音, 多媒体, 走动文字, 闪烁文字, 页内寻找器, 开头定义, 链接样式, 样式表, 自订标记, 生成密钥, 键盘文本, 插入文本, 嵌入对象, 进度显示, 样本代码, 脚本, 日期时间, 变量, 视频, 删除文本, 外部插件, 元素细节, 定义图形, 选项组, 输出类型, 对象参数, 格式化文本, 媒体源, 状态显示, 导航链接, 定义项目, 绘制图像, 音频
)";

constexpr const char* kAttributeKeys = R"(
文本颜色, 链接前颜色, 按下颜色, 链接后颜色, 背景图片, 背景颜色, 文档左边, 文档上边, 文档右边, 文档下边, 背景图片滚动, 路径, 水平位置, 垂直位置, 边框, 大小, 位置, 长度, 身份, 颜色, 平面显示, 宽度, 高度, 超链接, [empty pair], 粗细, 字体, 开始, 数目, 间距, 边距 (key ends in a line feed), 水平边距, 垂直边距, 边框颜色, 左上颜色, 右下颜色, 名称, 提交地址, 方式, 格栏位数目, 该项的数目, 类型, 标题, 最大长度, 检查, 文件类别, 多种, 选择, 列数, 行数, 文本禁用, 设置换行, 说明, 低解像图片, 超链接, 目标, 自动播放, 循环播放, 隐藏画面, 开始时间, 音量, 控制, 声道, 延时, 垂直切割画面, 水平切割画面, 显示边框, 距离, 显示滚动条, 锁定框架, 高度距离, 宽度距离, 走动方式, 走动方向, 走动范围, 走动次数, 间隔, 风格, 样式表, [empty pair], 快捷键, 类名, 允许编辑, 上下文菜单, 自定义属性, 文本方向, 拖动, 隐藏, 身份, 组合, 组合项目, 语言代码, 检查, 样式, 对应项目, 控制次序, 额外信息, [HTML5标准属性], 打印文档后, 文档打印之前, 文档加载之前, 失去焦点, 错误发生, 获得焦点, 文档改变, 文档加载, 触发消息, 文档离线, 文档上线, 窗口隐藏, 窗口可视, 历史记录改变, 文档再次操作, 尺寸被改变, 文档再次加载, 区域更新, 用户离开文档, [window对象触发的事件], 失去焦点, 被改变, 上下文菜单, 获得焦点, 表单改变, 表单获得用户输入, 元素获得用户输入, 元素无效, 表单重置, 选取元素, 提交表单, [表单，事件], 按下按键, 按下并松开按键, 松开按键, [键盘，事件], 单击鼠标, 双击鼠标, 拖动元素, 拖动操作结束, 被拖动至有效目标, 离开有效拖放目标, 被拖动至目标上方, 拖动操作开始, 拖动元素被拖放, 鼠标被按下, 鼠标被松开, 鼠标被移动, 鼠标移出, 鼠标移入, 转动鼠标滚轮, 滚动条被滚动, [鼠标，事件], 中止事件, 正在缓冲而停止, 正在缓冲完毕, 长度改变, 资源突然为空, 已抵达结尾, 加载期间发生错误, 加载数据, 数据已加载, 浏览器开始加载数据, 数据暂停, 即将开始播放, 开始播放, 重新播放, 浏览器正在取数据, 播放速率改变, 就绪状态改变, 定位已开始, 定位已结束, 取回数据时发生错误, 浏览器读数据时被停止, 播放位置被改变, 音量被改变, [媒体，事件], 加载已放弃, 浏览器可以播放, 浏览器不缓冲而播放, 时长已更改, 播放列表为空, 播放列表已结束, 加载期间发生错误, 浏览器已加载当前帧, 浏览器已加载元数, 浏览器开始查找, 已暂停, 已开始, 缓冲后已就绪, 浏览器正在下载, 播放速度已更改, 位置被改变, 位置开始改变, 浏览器获取数据不可用, 浏览器刻意不获取数据, 播放位置已改变改, 音量已改变, 视频需要缓冲而停止, [HTML5 Audio/Video 事件], 加载完播放, 已缓冲数据, [AudioTrackList对象], 是否显示控件, 取数据, 设置, 地址, 播放位置, 默认是否静音, 默认播放速度, 数据长度, 播放是否已结束, 取错误状态, [MediaController对象], 循环播放, 数据的组合, 是否静音, 当前网络状态, 是否暂停, 播放的速度, 取播放数据, [MediaError对象], 可用文本, [Date对象], 可用视频轨 (key ends in a blank), [TextTrackList对象], 音量, [VideoTrackList对象], 加载数据, 当前就绪状态, 可寻址部分, 进行查找, 当前时间, 当前媒体控制器, [TimeRanges对象], 填充绘画, 画笔颜色, 阴影颜色, 阴影模糊级别, 阴影距形状水平距离, 阴影距形状垂直距离, [颜色、样式和阴影属] 线条结束点样式 (one row), 交叉点的角类型, 当前线条宽度, 最大斜接长度, [线条样式属性], 字体, 对齐方式, 文本基线, [文本，属性], 绘图初始值, 取当前图像, [合成，属性], 添加文本轨道, 浏览器是否能播放, 重新加载, 播放, 暂停, [HTML5 Audio/Video 方法], 创建线性渐变, 重复指定元素, 创建形状, 停止位置, 调用对象, [渐变方法], 填充当前绘图, 绘制定义路径, 起始一条路径, 路径到指定点, 创建点的路径, 添加一个新点, 剪切区域, 创建二次贝方塞尔曲线, 创建三次方贝塞尔曲线, 创建线, 创建两切线间的线, 检测点路径, [路径，方法], 缩放当前绘图, 旋转当前绘图, 重新映射画布位置, 替换绘图当前矩阵, 转换为单位矩阵, [转换，方法], 绘制图像, [图像绘制，方法], 创建对象, 复制数据, 取图像数据, [data，方法], 绘制填充文本, 绘制文本, 文本宽度对象, [文本，方法], 保存当前状态, 路径状态, [createEvent], 获取函数, 获取地址, [其他，方法,还有1个没翻], [矩形方法], 创建矩形, 绘制被填充矩形, 绘制矩形无填充, 矩形清除
)";

constexpr const char* kAttributeValueRows = R"(
真 "true", 假 "false", 是 "yes", 否 "no", 左边 "left", 水平中间 "center", 右边 "right", 上边 "top", 垂直中间 "middle", 下边 "bottom", 正常面板 "console", 较小面板 "smallconsole", 播放按钮 "playbutton", 暂停按钮 "pausecutton", 停止按钮 "stopbutton", 音量按钮 "volumelever", 单行输入 "Text", 密码方式 "Password", 单选框 "Radio", 选择框 "Checkbox", 显示图片 "Image", 文件上传 "File", 隐藏域 "Hidden", 撤销按钮 "Reset", 提交按钮 "Submit", 普通按钮 "Button", 宽度 "width", 高度 "height", 固定 "fixed".
)";

constexpr const char* kCssPropertyGroups = R"(
- 动画, 动画名称, 动画持续时间, 动画过渡类型, 动画延迟时间, 动画循环次数, 动画运动方向, 动画运动, 动画状态 [动画属性]
- 背景, 背景颜色, 背景图片, 背景图片位置, 背景图片尺寸, 背景图片平铺, 背景绘制区域, 背景图片区域, 背景图片滚动 [背景属性]
- 边框, 边框颜色, 边框样式, 边框宽度, 上边框, 上边框颜色, 上边框样式, 上边框宽度, 下边框, 下边框颜色, 下边框样式, 下边框宽度, 左边框, 左边框颜色, 左边框样式, 左边框宽度, 右边框, 右边框颜色, 右边框样式, 右边框宽度, 边框左上角形状, 边框右上角形状, 边框左下角形状, 边框右下角形状, 边框阴影, 边框倒影, 边框图片, 边框图片超出边框, 边框图片是否平铺, 边框图片向内偏移, 规定边框图片, 边框图片宽度, 圆角边框 [边框属性]
- 高度, 宽度, 最大高度, 最大宽度, 最小高度, 最小宽度 [尺寸属性]
- 字体, 字体系列, 字体尺寸, 字体同一尺寸, 拉伸变形, 字体样式, 小型大写字母, 字体粗细 [字体属性]
- 合并表格边框, 格边框之间距, 标题位置, 是否显示边框, 表格布局算法, 标题发音 [表格属性]
- 字符间距, 行高, 文本水平位置, 文本装饰, 文本缩进, 文本阴影效果, 文本转换, 文本方向, 处理空格, 单词间距, 对齐文本行, 文本前景色, 对齐方法, 文本轮廓, 文本溢出, 文本阴影效果, 文本换行, 字内换行, 是否断开转行, 文本填充颜色, 文本装饰线条, 文本装饰颜色, 文本线条样式, 制表符长度, 文本描边, 垂直对齐 [文本属性]
- 列表, 列表项图片, 列表项标记位置, 列表项标记类型, 间距 [列表属性]
- 列, 列数, 列宽度, 列间边框, 列间隔, 列高统一, 列间边框颜色, 列间边框样式, 列间边框宽度, 横跨所有列, 列前断行, 列后断行, 列内断行 [多列属性]
- 定位, 左边, 右边, 上边, 下边, 不允许浮动, 光标类型, 框类型, 框是否浮动, 元素垂直位置, 元素是否可视 (single bar), 堆叠顺序 [定位属性]
- 页面类型, 后页分割符, 前页分割符, 内页分割符, 调整页面, 底部行数, 页面尺寸, 顶部行数 [打印属性]
- 转换, 转换位置, 显示方式, 透视效果, 底部位置, 是否可视 [转换属性， 3D/2D]
- 变换时过渡, 过渡属性, 过渡持续时间, 过渡动画类型, 延迟过渡时间 [过度属性]
- 内边距, 上内边距, 下内边距, 左内边距, 右内边距 [内边距属性]
- 外边距, 上外边距, 下外边距, 左外边距, 右外边距 [外边距属性]
- 插入内容, 增减计数器, 计数器复位, 嵌套标记, 替换数据, 重置数据, 插入文档 [内容生成属性]
- 框子元素对齐, 框子元素排列顺序, 框子元素空间分配, 框元素所属组, 框子元素是否换行, 框子元素显示次序, 框子元素排列方式, 框子元素位置 [可伸缩框属性]
- 改变组成方式, 调整尺寸, 轮廓, 轮廓颜色, 轮廓宽度, 轮廓样式, 轮廓边缘位置, 设置导航方向1, 设置导航方向2, 设置导航方向3, 设置导航方向4, 设置导航方向5 [界面属性]
- 宽度, 高度, 屏幕宽度, 屏幕高度, 宽高对比, 页面宽高比率, 屏幕宽高度比率, 颜色, 颜色查询表, 单色原件数, 设备分辨率, 设备扫描, 查询输出设备 [媒体查询]
- 超出后剪切左右边, 超出后剪切上下边, 超出首选滚动方法, 旋转 (single bar), 上左边框边缘偏移点, 音量, 声音类型, 声音音源仰角, 声音音场角度, 声音波形最高值, 声音音色, 发音速度, 前后播放声音, 前播放声音, 后播放声音, 前后声音暂停, 发音前暂停, 发音后暂停, 声音高度, 声音平滑度, 播放背景音乐, 使用声音, 数字发音, 标点符号发音 [Box属性]
- 网格中每列宽度, 网格中每列高度 [Grid属性]
- 使用源颜色配置文件, 使用颜色配置文件渲染 [Color属性]
- 书签标记, 书签级别, 书签链接目标, 相反方向, 后最小字符数, 前最小字符数, 断字显示字符串, 断字连线最大数, 断字点外部资源, 对单词进行拆分, 图像正确分辨率 (single bar), 向文档添加标记 [Content属性]
- 链接, 链接目标, 链接窗口, 链接保存位置 [Hyperlink属性]
- 移动内容方向, 内容移动次数, 内容滚动速度, 移动内容样式 [Marquee属性]
- 缩放, 对齐方式, 图片顺时针旋转, 页面特定类型, 页面内容位置 [PagedMedia属性]
)";

constexpr const char* kCssValueGroups = R"(
- [动画属性]
- 动画过渡类型: 线性过渡, 平滑过渡, 由慢到快, 由快到慢, 慢到快再慢
- 动画循环次数: 无限循环, 循环次数
- 动画运动方向: 正常方向, 正常与反向交替
- 动画运动: 运动, 暂停
- 动画状态: 无状态, 动画结束, 动画开始, 动画结束或开始
- [背景属性]
- 背景图片: 无背景图片, 地址, 线性渐变创建, 径向渐变创建, 重复线性渐变创建, 重复径向渐变创建
- 背景图片滚动: 窗体固定, 元素固定, 内容固定
- 背景图片位置: 居中, 左边, 右边, 上边, 下边
- 背景图片平铺: 横向平铺, 纵向平铺, 横纵平铺, 不平铺, 缩放, 平铺
- [背景图片区域  ,这个还没有翻译]
- [背景绘制区域 ,这个还没有翻译]
- 背景图片尺寸: 真实大小, 完全覆盖, 覆盖局部
- [边框属性]
- 边框宽度: 厚边框, 细边框, 粗边框
- 边框样式: 无轮廓, 隐藏边框, 点状轮廓, 虚线轮廓, 实线轮廓, 双线轮廓, 凹槽轮廓, 凸槽轮廓, 凹边轮廓, 凸边轮廓
- 边框图片: 无背景图片, 地址, 图片拉伸, 图片静态平铺, 图片动态平铺
- 边框倒影: 无倒影, 倒影在上边, 倒影在下边
- [字体属性]
- 字体: 系统控件字体, 图标标签字体, 菜单字体, 信息对话框字体, 小控件字体, 窗口状态栏字体
- 字体样式: 正常字体, 特殊字体, 倾斜字体
- 小型大写字母: 正常字体, 小型大写字母
- 拉伸变形: 正常文字宽度, 文字宽度窄1, 文字宽度窄2, 文字宽度窄3, 文字宽度窄4, 文字宽度宽1, 文字宽度宽2, 文字宽度宽3, 文字宽度宽4
- [表格属性]
- 合并表格边框: 边框独立, 相邻边被合并
- 是否显示边框: 隐藏单元格, 显示单元格
- 标题发音: 系列单元格前发声, 关联单元格前发声
- 表格布局算法: 自动算法, 固定布局
- [文本属性CSS]
- 文本水平位置: 水平居中, 两端对齐, 开始边界, 结束边界
- 垂直对齐: 基线对齐, 文本上标, 文本下标, 文本上边, 垂直居中, 文本下边
- 文本线条样式: 实线, 双线, 点状线条, 虚线, 波浪线
- 文本装饰线条: 无装饰, 下划线, 上划线, 贯穿线
- 文本方向: 隐式重排序, 值指定嵌入层, 值重排序
- 处理空格: 默认处理, 宽字体显示不换行, 行内显示文本, 宽字体显示及换行, 保持文本换行
- 文本描边: 描边宽度, 描边颜色
- 文本转换: 无转换, 首字母转换成大写, 转换成大写, 转换成小写
- [full-width： ??（CSS3）]
- [full-size-kana： ??（CSS3）]
- 文本溢出: 不显示省略标记, 显示省略标记
- [列表属性]
- 列表项标记位置: 文本外标记对齐, 文本内标记对齐
- 列表项标记类型: 不使用项目符号, 实心圆, 空心圆, 实心方块, 阿拉伯数字, 小写罗马数字, 大写罗马数字, 小写英文字母, 大写英文字母, 亚美尼亚数字, 浅白表意数字, 乔治数字, 希腊小写字母, 希伯莱数字, 日文平假名字符, 日文平假名序号, 日文片假名字符, 日文片假名序号, 小写拉丁字母, 大写拉丁字母
- [多列属性]
- 横跨所有列: 不跨列, 横跨所有列
- 列高统一: 列高度自适应, 以最高列统一
- 列前断行: 不产生新列, 产生新列, 避免产生新列
- 列内断行: 不产生新列, 避免产生新列
- [定位属性]
- 定位: 无特殊定位, 正常定位, 绝对定位, 以窗口定位
- [打印属性]
- 前页分割符: 默认插入, 始终插入, 避免插入
- [转换属性]
- 转换: 无转换, 变换矩阵, 2D平移, 横向平移, 纵向平移, 2D旋转, 2D缩放, 横向缩放, 纵向缩放, 斜切扭曲, 横向扭曲, 纵向扭曲
- [过渡属性]
- 过渡: 所有过渡, 指定过渡, 不指定过渡
- 过渡动画类型: 线性过渡, 平滑过渡, 由慢到快, 由快到慢, 慢到快再到慢
- [内容生成属性]
- 插入内容: 不生成值, 地址, 插入字符串, 使用计数器, 使用所有计数器, 增加其嵌套级别, 减少其嵌套级别, 插入前标记, 插入后标记
- [可伸缩框属性]
- 框子元素排列方式: 横平排列, 纵向排列
- 框子元素位置: 开始位置对齐, 居中对齐, 从结束位置对齐, 两端对齐
- 框子元素对齐: 开始位置对齐, 居中对齐, 从结束位置对齐, 两端对齐, 基线对齐, 子父元素适应尺寸
- 框子元素排列顺序: 设置顺序排列, 反转排列顺序
- 框子元素是否换行: 行内显示, 换行显示
- [用户界面属性]
- 调整尺寸: 静止调整大小, 可调整宽高, 可调整宽度, 可调整高度
- [媒体查询]
- 宽高对比: 页面宽高对比, 页面高宽对比
- 设备扫描: 连续扫描, 交织扫描
)";

constexpr const char* kScriptWordGroups = R"(
- 变量, 样式, 数组型, 取对象数据, 设置数值, 取对象类型, 取数组数据, 分割数组, 删除并取数组后, 插入数组, 数组取反, 删除并取数组前, 取选定数据, 数组排序, 添加数据, 取对象源码, 数组到文本, 数组到本地数组, 加入数据, 取对象原始值
- 逻辑型, 取对象数据, 取对象类型, 取对象源码, 逻辑到文本, 取对象原始值
- 日期时间型, 取对象数据, 取对象类型, 取现行时间, 取日期, 取星期几, 取月份, 取年份, 取小时, 取分钟, 取秒, 取毫秒, 取至今毫秒数, 取时间分钟差, 取世界时日期, 取世界时星期几, 取世界时月份, 取世界时年份, 取世界时小时, 取世界时分钟, 取世界时秒, 取世界时毫秒, 取时间毫秒数, 置日期, 置月份, 置年份, 置小时, 置分钟, 置秒, 置毫秒, 以毫秒设置, 置世界时日期, 置世界时月份, 置世界时年份, 置世界时小时, 置世界时分钟, 置世界时秒, 置世界时毫秒, 取该对象源码, 到文本Date对象方法, 时间到文本, 日期到文本, 世界时到文本, 日期时间到文本, 本地时间到文本, 本地日期到文本, 取世界时至今毫秒数, 取对象原始值
- 数学类型, 取算数常量, 取2的自然对数, 取10的自然对数, 取2的为底对数, 取10的为底对数, 取圆周率, 取平方根倒数, 取平方根, 取绝对值, 取反余弦值, 取反正弦值, 取反正切值, 取弧度, 数进行上舍入, 取余弦, 取指数, 数进行下舍入, 取自然对数, 取坐标最高值, 取坐标最低值, 取坐标次幂, 取随机数, 四舍五入, 取正弦, 取平方根, 取角的正切, 取对象源码, 取对象原始值
- 数值型, 取对象数据, 可表示最大数, 可表示最小数, 非数字值, 负无穷大, 正无穷大, 取对象类型, 到文本, 格式化文本, 数值格式化, 转换为指数计数法, 格式化为指定长度, 取对象原始值
- 文本型, 取对象数据, 文本长度, 取对象类型, 创建HTML锚, 大号字体, 闪动文本, 粗体, 取指定位置文本, 取指定文本编码, Unicode编码, 连接文本, 打字机文本, 指定颜色, 指定尺寸, 编码创建文本, 检索文本, 斜体, 倒找文本, 显示链接, 文本比较, 表达式匹配, 替匹配子文本, 检索相匹配值, 取文本片断, 小字号, 分割为数组, 删除线, 下标, 取文本指定数目, 取索引之间文本, 上标, 到小写, 到大写, 对象源码, 取文本, 取对象原始值
- 正则表达式, 执行全局匹配, 区分大小写匹配, 匹配起始位置, 多行模式匹配, 匹配的文本, 编译正则表达式, 文本匹配, 文本是否匹配, 子文本匹配, 找到表达式匹配, 替换匹配子文本, 分割为数组
- 全局对象, 事件大全, 解URI码, 解URI码组件, 文本URI编码, 文本URI编码组件, 文本编码, 计算并执行, 取java对象, 检查穷大数, 检查数字, 对象值到数字, 解析文本浮点数, 解析文本整数, 对象值到文本, 解文本编码, 正无穷大数值, Java包, 数值, 根对象, 未定义值
- 窗口操作对象, 取命名框架, 是否已经关闭, [状态栏中默认文本defaultStatus], 框架数, 名称, 取窗口引用, 取父窗口, 取当前窗口引用, 置状态栏文本, 取最顶层窗口, 警告框, 键盘焦点移开窗口, clearInterval, clearTimeout, 关闭浏览器, 消息框, 创建窗口, 键盘焦点移到窗口, 窗口位置, 左上角位置, 打开, 打印当前内容, 提示框, [调整窗口大小resizeBy], 调整宽高, 滚动内容, 要滚动的位置, 按时间调用函数, 时间后调用函数
- 浏览器对象, 取文档所有引用, 取浏览器代码名, 取浏览器次级版本, 取浏览器名称, 取浏览器版本信息, 取当前浏览器语言, 取浏览器cookie, 取浏览器系统CPU等级, 取系统处于脱机模式, 取浏览器操作系统平台, 取OS使用默认语言, 取客户发送头部值, 置OS自然语言, 浏览器是否启用, 浏览器是否启用数据污点
- 客户端屏幕信息对象, 取屏幕高度, 取屏幕宽度, 调色板比特深度, 设备调色板比特深度, 取屏幕每英寸垂直点数, 取是否启用了字体平滑, 高度, 宽度, 屏幕每英寸水平点数, 屏幕每英寸垂直点数, 取屏幕颜色分辨率, 屏幕刷新率, 访问过的地址对象, 取浏览器历史列表数, 列表中前一个, 列表中下一个, 列表中某个页面
- 当前URL信息对象, URL锚部分, 主机名称和端口, 当前URL主机名, URL路径, 当前URL路径部分, 当前URL端口号, 当前URL协议, [URL查询部分search], 加载新文档, 重新加载当前文档, 替换当前文档
- 接口, 取所有HTML, 取所有超链接, 取所有表单, 取所有图片, 取所有链接, 文档所有cookie, 取文档域名, 取文档修改日期, 取文档地址, 置标题, 地址, 关闭, 取身份, 取名称, 打开, 输出, 输出且换行
- 超链接对象, 快捷键, 被链接字符集, 链接坐标, 链接, 被链接语言代码, 身份, 链接内容, 名称, 文档与目标地址关联, 目标地址与文档关联, 图片映射形状, 键控制次序, 打开链接, 类型, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 获取焦点
- Area对象, 快捷键, 替换文字, 图像可点击坐标, 地址锚, 主机地址, 链接, 身份, 区域活动, 地址路径名, 地址协议, 地址查询, 图片映射形状, 键控制次序, 打开地址, 元素类, 文本方向A, 语言代码, 标题
- Base对象, 链接, 身份, 链接默认目标
- 体对象, 元素类, 文本方向_, 身份, 语言代码, 标题
- 绘画对象, 高度, 宽度, 取画布绘图环境
- 事件句柄, 图像加载被中断, 失去焦点, 内容被改变, 单击鼠标, 双击鼠标, 加载时发生错误, 获得焦点, 键盘按键被按下, 键盘按键被按下并松开, 键盘按键被松开, 完成加载, 鼠标被按下, 鼠标被移动, 鼠标移出, 鼠标移入, 鼠标被松开, 重置按钮被点击, 尺寸被改变, 文本被选中, 确认按钮被点击, 用户退出页面, 取ALT是否被按下, 取鼠标按钮被点击, 取鼠水平坐标, 取鼠垂直坐标, 取CTRL是否被按下, 取META是否被按下, 取目标节点, 取某事件鼠水平坐标, 取某事件鼠垂直坐标, 取SHIFT是否被按下, 取起泡事件类型, 取消默认动作, 取事件监听器触发元素, 取事件传播当前阶段, 取触发此事件元素, 取事件日期和时间, 置类型, 初始化, 不执行与关联动作, 不再派发事件
- 表单_, 取表单所有数据, 服务器可接受字符集, 提交地址, 编码类型, 身份, 数目, 提交方法, 名称, 提交结果, 元素类, 文本方向, 语言代码, 标题, 默认输入, 提交表单, 重置表单之前调用, 提交表单之前调用
- Frame对象, 框架内容文档, 显示边框, 身份, 框架描述文档, 上下部空白, 左右边空白, 名称, 可调整大小, 示滚动条, 路径, 元素类, 文本方向, 语言代码, 标题
- Frameset对象, 列数目, 身份, 行数目, 元素类, 文本方向, 语言代码, 标题
- IFrame对象, 对齐方式, 框架内容, 显示边框, 高度, 宽度, 身份, 文档地址, 上下部空白, 左右边空白, 名称, 可有滚动条, 路径, 元素类, 文本方向, 语言代码, 标题
- 图片, 对齐方式, 替代文本, 边框, 取图片加载, 高度, 宽度, 身份, 取服务器端图片映射, 图片描述文档地址, 图片低分辨率版本地址, 名称, 路径, 客户端图片映射, 上下间距, 元素类, 标题, 图片加载已放弃, 加载图片时错误, 图片加载完毕
- 按钮, 快捷键, 替代文本, 禁用, 取表单, 身份, 名称, 键控制次序, 取类型, 内容, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 模拟鼠标点击, 获取焦点
- Checkbox对象, 快捷键, 替代文本, 被选中, 默认值, 禁用, 取表单, 身份, 名称, 键控制次序, 类型, 内容, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 模拟鼠标点击, 获取焦点
- FileUpload对象, 类型列表, 替代文本, 初始值, 禁用, 取表单, 身份, 名称, 键控制次序索引, 类型, 内容, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 赋予焦点, 选取文本
- Hidden对象, 替代文本, 取表单, 身份, 名称, 类型, 内容, 元素类, 文本方向, 语言代码, 标题
- 密码, 快捷键, 替代文本, 默认值, 禁用, 取表单, 身份, 最大长度, 置名称, 只读, 长度, 键控制次序, 类型, 内容, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 获取焦点, 选取文本
- Radio对象, 快捷键, 替代文本, 默认状态, 取默认状态, 禁用, 取表单R, 身份, 名称, 键控制次序, 类型, 内容, 元素类, 文本方向, 语言代码, 标题R, 移开焦点, 模拟鼠标点击, 获取焦点
- Reset对象, 快捷键, 替代文本, 禁用t, 取表单, 身份, 名称, 键控制次序, 类型, 内容, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 模拟鼠标点击, 获取焦点
- Submit对象, 快捷键, 替代文本, 禁用, 取表单, 身份, 名称, 键控制次序, 类型, 内容, 类型, 文本方向, 语言代码, 标题, 移开焦点, 模拟鼠标点击, 获取焦点
- 文本对象, 快捷键, 替代文本, 默认文本, 禁用, 取表单, 身份, 最大字符数, 名称, 只读, 文本尺寸, 键控制次序, 类型, 内容, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 获取焦点, 选取文本
- 链接文档, 字符编码, 被禁, 链接, 置身份, 设备类型, 置名称, 文档与目标地址, 目标地址与文档, 置类型, 置文本方向, 置语言代码
- Meta对象, 信息, 连接到头部, 名称, 解释信息格式
- Object对象, 元素类, 文本方向, 语言代码, 标题
- Option对象, 取默认选项, 禁用, 取表单, 身份, 取选项索引, 选项标记, 选项O, 纯文本, 内容, 元素类, 文本方向, 语言代码, 标题
- Select对象, 取所有选项, 禁用, 取表单, 身份, 选项数目, 选择多个项目, 名称, 被选项目索引, 个数, 键控制次序, 类型, 元素类, 文本方向, 语言代码, 标题, 添加选项, 移开焦点, 获取焦点, 删除选项, 改变选择, [样式表开始], 样式表, 置背景, 背景图片滚动, 背景颜色, 背景图片, 背景图片起始位置, 背景图片横坐标, 背景图片纵坐标, 重复背景图片
- 边框, 底边框属性, 底边框颜色, 底边框样式, 底边框宽度, 边框颜色, 左边框属性, 左边框颜色, 左边框样式, 左边框宽度, 右边框属性, 右边框颜色, 右边框样式, 右边框宽度, 边框样式, 上边框属性, 上边框颜色, 上边框样式, 上边框宽度, 边框宽度, 边距, 下边距, 左边距, 右边距, 上边距, 轮廓属性, 围绕轮廓颜色S, 围绕轮廓样式, 围绕轮廓宽度, 填充, 下填充, 左填充, 右填充, 上填充
- 浮动, 形状, 信息, 正数计数器增量, 正数计数器值, 浮动到另一元素, 显示指针类型, 移动, 元素被显示, 高度, 距离, 边缘之外, 最大高度, 最大宽度, 最小高度, 最小宽度, 规定盒内容, 内容垂直排列, 是否可视
- 定位, 宽度, 上边, 下边, 左边, 右边, 堆叠次序
- 列表所有属性, 图片为列表项标记, 列表项标记位置, 列表项标记类型
- 显示页面类型, 页底最小行数, 元素之后分页行为, 元素之前分页行为, 置元素内部分页行为, 尺寸, 段落最小行数
- 箭头左上边颜色, 滚动条箭头颜色, 滚动条底色, 箭头右下边颜色, 滚动条表色, 箭头颜色及背景, 滚动条背景色
- 边框合并为单边框, 单元格边框距离, 标题位置, 空单元格, 单元格
- 颜色, 字体属性, 字体系列, 字体大小, 文本尺寸, 缩伸字体, 字体样式, 小型大写字体显示, 字体粗细, 字符间距, 行间距, 在文本中引号, 排列文本, 文本修饰, 缩紧首行文, 文本阴影效果, 文本大写效果, unicodeBidi, 文本折行空白符, 文本间距, 文本方向, 语言代码, 标题, [样式表结束], 表格, 取所有单元格, 取所有行, 取所有表格, 边框宽度, 表格标题, 单元格边框之间空白数, 单元格之间空白数, 外部边框, 置表格身份, 内边框, 表格描述, 取脚注, 取表头, 宽度, 元素类, 文本方向, 语言代码, 标题, 创建标题, 创建空脚注, [创建空表头qovtemr|createTHead], 删除标题, 删除一行, 删除脚注, 删除表头, 插入新行
- TableCell, 内容缩写, 水平排列, 分隔列表, 取单元位置, 单元格横跨列数t, 身份, 行首尾标签, 单元格横跨行数, 垂直排列, 宽度, 元素类, 文本方向, 语言代码, 标题
- TableRow, 取单元格数组, 水平排列, 身份, 行首尾标签, 取该行在表中位置, 垂直排列, 删除指定单元格, 指定位置插入空行
- 文字区块, 快捷键, 文字宽度, 初始文本, 禁用, 取表单, 身份, 名称, 只读, 文字高度, 键控制次序, 类型, 文本, 元素类, 文本方向, 语言代码, 标题, 移开焦点, 设置焦点, 选择文本, 输入值改变
- 赋值操作符, 比较操作符, 算术操作符, 位操作符, 位逻辑操作符, 移位操作符, 左移, 算术右移, 逻辑右移, 逻辑操作符, 文本操作符
- 特殊操作符, 逗号操作符, 如果真, 否则, 分支, 判断, 条件, 变量循环, 判断循环, 循环判断首, 循环判断尾, 到循环首, 跳出
- 消息框, 警告框, 确认框, 提示框, 函数
- 地址编码1, 地址编码2, 地址解码1, 地址解码2, 文本编码, 文本解码, 计算文本, 取对象数据, 检查参数大小, 检查数字值, 到数值, 取浮点数, 取整数, 数值到文本
)";

constexpr const char* kSelectorTagKeys = R"(
文件声明, 开头, 标题, 内容, 换行, 段落, 水平线, 居中, 预设格式, 定义元素, 不折行, 建议折行, 加粗, 粗体, 强调, 斜体, 打字字体, 加上底线, 1号, 2号, 3号, 4号, 5号, 6号, 设置文字, 设置字形, 字体加大, 字体缩细, 删除线, 字体加宽, 斜体效果, 缩排字体, 下标字, 上标字, 有序列表, 无序列表, 列表项目, 选单列表, 目录列表, 定义列表, 定义条目, 定义内容, 表格, 表格标题, 表格列, 表格栏, 表格标头, 表单, 文字区块, 输入域, 组合框, 选项, 图片, 链接, 基准, 框架设定, 框窗设定, 页内框架, 不支援框架, 图像映射, 链接区域, 走动文字, 闪烁文字, 页内寻找器, 开头定义, 链接样式, 生成密钥, 键盘文本, 插入文本, 嵌入对象, 进度显示, 样本代码, 脚本, 日期时间, 变量, 视频, 音频, 删除文本, 外部插件, 元素细节, 选项组, 输出类型, 对象参数, 格式化文本, [媒体源>qovt|SOURCE], 状态显示, 导航链接, 定义项目, 绘制图像
)";

// Splits "a, b, [c, d], e" at ", " outside brackets.
std::vector<std::string> split_entries(std::string_view list) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (depth == 0 && c == ',' && i + 1 < list.size() && list[i + 1] == ' ') {
      out.push_back(cur);
      cur.clear();
      ++i;
      continue;
    }
    if (c == '\n') continue;
    cur += c;
  }
  if (!cur.empty() && cur.back() == '.') cur.pop_back();  // a list ends in a full stop
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::vector<std::string> bullet_lines(std::string_view text) {
  // The lists are UTF-8: split them bytewise, not as GB2312 texts.
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.substr(0, 2) == "- ") out.emplace_back(line.substr(2));
    start = end + 1;
  }
  return out;
}

// "keys [header]" groups: the header title follows the group's last key.
std::vector<std::string> css_property_entries() {
  std::vector<std::string> out;
  for (const std::string& line : bullet_lines(kCssPropertyGroups)) {
    const size_t open = line.rfind(" [");
    for (const std::string& e : split_entries(line.substr(0, open))) out.push_back(e);
    out.push_back(line.substr(open + 1));
  }
  return out;
}

// "[header]" lines, and "property: keys" lines whose property line stands alone.
std::vector<std::string> css_value_entries() {
  std::vector<std::string> out;
  for (const std::string& line : bullet_lines(kCssValueGroups)) {
    if (line[0] == '[') {
      out.push_back(line);
      continue;
    }
    const size_t colon = line.find(": ");
    out.push_back("[" + line.substr(0, colon) + "]");
    for (const std::string& e : split_entries(line.substr(colon + 2))) out.push_back(e);
  }
  return out;
}

std::vector<std::string> script_word_entries() {
  std::vector<std::string> out;
  for (const std::string& line : bullet_lines(kScriptWordGroups))
    for (const std::string& e : split_entries(line)) out.push_back(e);
  return out;
}

// One row described the way the expected lists write it (GB2312); rows that
// are empty or blank give "" and are counted apart.
Text describe_row(const Text& row, std::string_view delimiter) {
  const int p = search_text(row, delimiter);
  if (p < 0) {
    const Text trimmed = trim_spaces(row);
    if (trimmed.empty()) return "";
    const int bar = search_text(row, "|");
    if (bar > 0 && !holds(row, "qovt")) return row.substr(0, bar - 1) + " (single bar)";
    return "[" + trimmed + "]";
  }
  if (p == 1) {
    const Text title = trim_spaces(row.substr(delimiter.size()));
    return title.empty() ? Text("[empty pair]") : "[" + title + "]";
  }
  const Text key = row.substr(0, p - 1);
  if (key.back() == '\n') return key.substr(0, key.size() - 1) + " (key ends in a line feed)";
  if (key.back() == ' ') return trim_spaces(key) + " (key ends in a blank)";
  return key;
}

// The row joined to a header ending in a lone lead byte: the CR LF inside it
// is no separator, so the row reads header, lead byte, CR LF, key.
Text describe_joined_row(const Text& row) {
  const size_t cr = row.find("\r\n");
  const Text header = trim_spaces(row.substr(0, cr - 1));
  const int p = search_text(row.substr(cr + 2), "|qovtemr|");
  return "[" + header + "] " + row.substr(cr + 2, p - 1) + " (one row)";
}

Texts described(KeywordTable table) {
  Texts out;
  for (const Text& row : rows_of(table)) {
    Text d;
    const size_t cr = row.find("\r\n");
    if (cr != std::string::npos && cr > 0 && static_cast<unsigned char>(row[cr - 1]) >= 0x80) {
      d = describe_joined_row(row);
    } else {
      d = describe_row(row, keyword_table_delimiter(table));
    }
    if (!d.empty()) out.push_back(d);
  }
  return out;
}

Texts to_gb(const std::vector<std::string>& entries) {
  Texts out;
  for (const auto& e : entries) out.push_back(gb(e));
  return out;
}

std::string shown(const Texts& texts) {
  std::string s;
  for (const Text& t : texts) s += utf8(t) + " | ";
  return s;
}

void expect_same_order(const Texts& actual, const Texts& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << shown(actual);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "entry " << i << ": " << utf8(actual[i]) << " vs "
                                      << utf8(expected[i]);
}

TEST(KeywordTableShape, RowPairAndOtherRowCounts) {
  struct Shape {
    KeywordTable table;
    size_t rows, pairs, empty_key_pairs, empty_rows;
    bool ends_in_crlf;
  };
  const Shape shapes[] = {
      {KeywordTable::html_tag, 188, 188, 0, 0, false},
      {KeywordTable::html_attribute, 303, 286, 12, 0, false},
      {KeywordTable::attribute_value, 29, 29, 0, 0, false},
      {KeywordTable::css_property, 275, 246, 0, 0, false},
      {KeywordTable::css_value, 288, 213, 0, 4, false},
      {KeywordTable::script_word, 957, 899, 0, 51, false},
      {KeywordTable::selector_tag, 89, 88, 0, 0, true},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(static_cast<int>(s.table));
    const std::string_view text = keyword_table_text(s.table);
    const std::string_view delimiter = keyword_table_delimiter(s.table);
    const Texts rows = rows_of(s.table);
    size_t pairs = 0, empty_key = 0, empty = 0;
    for (const Text& row : rows) {
      const int p = search_text(row, delimiter);
      pairs += p > 0;
      empty_key += p == 1;
      empty += row.empty();
    }
    EXPECT_EQ(rows.size(), s.rows);
    EXPECT_EQ(pairs, s.pairs);
    EXPECT_EQ(empty_key, s.empty_key_pairs);
    EXPECT_EQ(empty, s.empty_rows);
    EXPECT_EQ(text.size() >= 2 && text.substr(text.size() - 2) == kCrLf, s.ends_in_crlf);
  }
  EXPECT_EQ(keyword_table_delimiter(KeywordTable::selector_tag), "|qovt|");
  EXPECT_EQ(keyword_table_delimiter(KeywordTable::script_word), "|qovtemr|");
}

TEST(KeywordTableShape, OtherRowsOfEachKind) {
  // css_property: 26 header lines and 3 rows with a single bar.
  size_t headers = 0, single_bar = 0;
  for (const Text& row : rows_of(KeywordTable::css_property)) {
    if (holds(row, "|qovtemr|")) continue;
    (holds(row, "|") ? single_bar : headers)++;
  }
  EXPECT_EQ(headers, 26u);
  EXPECT_EQ(single_bar, 3u);

  // html_attribute: 17 header lines. script_word: 7 lines that are neither
  // pairs nor empty, one of them 13 blanks.
  size_t attribute_headers = 0;
  for (const Text& row : rows_of(KeywordTable::html_attribute))
    attribute_headers += !holds(row, "|qovtemr|");
  EXPECT_EQ(attribute_headers, 17u);
  size_t script_other = 0, blank_line = 0;
  for (const Text& row : rows_of(KeywordTable::script_word)) {
    if (row.empty() || holds(row, "|qovtemr|")) continue;
    ++script_other;
    blank_line += row == Text(13, ' ');
  }
  EXPECT_EQ(script_other, 7u);
  EXPECT_EQ(blank_line, 1u);

  // css_value: 71 header and property lines besides the 4 empty rows.
  size_t value_lines = 0;
  for (const Text& row : rows_of(KeywordTable::css_value))
    value_lines += !row.empty() && !holds(row, "|qovtemr|");
  EXPECT_EQ(value_lines, 71u);
}

TEST(KeywordTableShape, AttributeGroupTitlesWrittenAfterTheDelimiter) {
  // These titles are pairs with an empty key; every other title is a header
  // line. Only the first title starts without blanks.
  const Texts titled = to_gb({"HTML5标准属性", "window对象触发的事件", "表单，事件", "键盘，事件",
                              "鼠标，事件", "媒体，事件", "HTML5 Audio/Video 事件", "AudioTrackList对象",
                              "MediaController对象", "图像绘制，方法"});
  Texts found;
  for (const Text& row : rows_of(KeywordTable::html_attribute)) {
    if (row.rfind("|qovtemr|", 0) != 0 || row == "|qovtemr|") continue;
    const Text value = row.substr(9);
    EXPECT_EQ(value.front() == ' ', !found.empty()) << utf8(row);
    found.push_back(trim_spaces(value));
  }
  EXPECT_EQ(found, titled);
}

TEST(KeywordTableOrder, HtmlTagsOpenThenCloseByGroup) {
  const Texts names = to_gb(split_entries(kTagNames));
  ASSERT_EQ(names.size(), 94u);
  const Texts rows = rows_of(KeywordTable::html_tag);
  Texts openings;
  std::vector<std::pair<Text, Text>> pending;  // opening rows awaiting their closings
  for (const Text& row : rows) {
    const int p = search_text(row, "|qovtemr|");
    ASSERT_GT(p, 1) << utf8(row);
    const Text key = row.substr(0, p - 1), value = row.substr(p + 8);
    ASSERT_EQ(key.front(), '<');
    ASSERT_EQ(key.back(), '>');
    if (key[1] != '/') {
      openings.push_back(key.substr(1, key.size() - 2));
      pending.emplace_back(key, value);
      continue;
    }
    // Closings come in the same order as the group's openings, with "/"
    // after the "<" of both key and value.
    ASSERT_FALSE(pending.empty()) << utf8(row);
    const auto [open_key, open_value] = pending.front();
    pending.erase(pending.begin());
    EXPECT_EQ(key, "</" + open_key.substr(1)) << utf8(row);
    EXPECT_EQ(value, "</" + open_value.substr(1)) << utf8(row);
  }
  EXPECT_TRUE(pending.empty());
  expect_same_order(openings, names);
}

TEST(KeywordTableOrder, KeysInDocumentedOrder) {
  {
    SCOPED_TRACE("html_attribute");
    expect_same_order(described(KeywordTable::html_attribute), to_gb(split_entries(kAttributeKeys)));
  }
  {
    SCOPED_TRACE("css_property");
    expect_same_order(described(KeywordTable::css_property), to_gb(css_property_entries()));
  }
  {
    SCOPED_TRACE("css_value");
    expect_same_order(described(KeywordTable::css_value), to_gb(css_value_entries()));
  }
  {
    SCOPED_TRACE("script_word");
    expect_same_order(described(KeywordTable::script_word), to_gb(script_word_entries()));
  }
  {
    SCOPED_TRACE("selector_tag");
    expect_same_order(described(KeywordTable::selector_tag), to_gb(split_entries(kSelectorTagKeys)));
  }
}

TEST(KeywordTableOrder, AttributeValueTableInFull) {
  // Entries read: key "value".
  Texts expected;
  for (const std::string& e : split_entries(kAttributeValueRows)) {
    const size_t q = e.find(" \"");
    expected.push_back(gb(e.substr(0, q)) + "|qovtemr|" + e.substr(q + 2, e.size() - q - 3));
  }
  expect_same_order(rows_of(KeywordTable::attribute_value), expected);
}

struct Telling {
  KeywordTable table;
  const char* word;
  const char* value;  // nullptr: no row
};

void expect_lookups(const std::vector<Telling>& cases) {
  for (const Telling& c : cases) {
    const std::optional<Text> got = lookup_keyword(c.table, gb(c.word));
    if (c.value == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.word << " gave " << utf8(got.value_or(""));
    } else {
      ASSERT_TRUE(got.has_value()) << c.word;
      EXPECT_EQ(*got, gb(c.value)) << c.word << " gave \"" << utf8(*got) << "\"";
    }
  }
}

constexpr auto kTag = KeywordTable::html_tag;
constexpr auto kAttr = KeywordTable::html_attribute;
constexpr auto kAttrValue = KeywordTable::attribute_value;
constexpr auto kCssProp = KeywordTable::css_property;
constexpr auto kCssValue = KeywordTable::css_value;
constexpr auto kScript = KeywordTable::script_word;
constexpr auto kSelector = KeywordTable::selector_tag;

TEST(KeywordLookup, WordsThePageWritersEmit) {
  expect_lookups({
      {kTag, "<文件声明>", "<HTML>"}, {kTag, "<开头>", "<HEAD>"}, {kTag, "<标题>", "<TITLE>"},
      {kTag, "</标题>", "</TITLE>"}, {kTag, "<内容>", "<BODY>"}, {kTag, "</内容>", "</BODY>"},
      {kTag, "<样式表>", "<STYLE>"}, {kTag, "<定义元素>", "<DIV>"}, {kTag, "<换行>", "<BR>"},
      {kTag, "<设置文字>", "<FONT>"}, {kTag, "<表格>", "<TABLE>"}, {kTag, "<表格行>", "<TR>"},
      {kTag, "<表格列>", "<TD>"}, {kTag, "<表单>", "<FORM>"}, {kTag, "<输入域>", "<INPUT>"},
      {kTag, "<组合框>", "<SELECT>"}, {kTag, "<选项>", "<OPTION>"}, {kTag, "<文字区块>", "<TEXTAREA>"},
      {kTag, "<图片>", "<IMG>"}, {kTag, "<多媒体>", "<EMBED>"}, {kTag, "<链接>", "<A>"},
      {kTag, "<脚本>", "<SCRIPT>"}, {kTag, "</脚本>", "</SCRIPT>"},
      {kAttr, "列数", "cols"}, {kAttr, "右下颜色", "bordercolordark"}, {kAttr, "名称", "name"},
      {kAttr, "大小", "size"}, {kAttr, "字体", "face"}, {kAttr, "宽度", "width"},
      {kAttr, "左上颜色", "bordercolorlight"}, {kAttr, "开始时间", "starttime"},
      {kAttr, "循环播放", "loop"}, {kAttr, "提交地址", "action"}, {kAttr, "方式", "method"},
      {kAttr, "播放", "play"}, {kAttr, "标题", "value"}, {kAttr, "样式", "style"},
      {kAttr, "类型", "type"}, {kAttr, "背景图片", "background"}, {kAttr, "背景颜色", "bgcolor"},
      {kAttr, "自动播放", "autostart"}, {kAttr, "行数", "rows"}, {kAttr, "说明", "alt"},
      {kAttr, "超链接", "href"}, {kAttr, "距离", "framespacing"}, {kAttr, "路径", "src"},
      {kAttr, "身份", "id"}, {kAttr, "边框", "border"}, {kAttr, "边框颜色", "bordercolor"},
      {kAttr, "间距", "cellspacing"}, {kAttr, "隐藏画面", "hidden"}, {kAttr, "音量", "volume"},
      {kAttr, "颜色", "color"}, {kAttr, "风格", "controls"}, {kAttr, "高度", "height"},
      {kCssProp, "定位", "position"}, {kCssProp, "左边", "left"}, {kCssProp, "上边", "top"},
      {kCssProp, "宽度", "width"}, {kCssProp, "高度", "height"},
      {kCssProp, "背景颜色", "background-color"},
      {kCssValue, "绝对定位", "absolute"},
      {kScript, "函数", "function"},
  });
}

TEST(KeywordLookup, OddValuesStayAsTheyAre) {
  expect_lookups({
      {kTag, "<嵌入对象>", "<OBJECT> "}, {kTag, "</嵌入对象>", "</OBJECT> "},
      {kSelector, "嵌入对象", "OBJECT "},
      {kTag, "<外部插件>", "<EMBED>"}, {kTag, "<预设格式>", "<PRE>"}, {kTag, "<格式化文本>", "<PRE>"},
      {kTag, "<定义图形>", "<CANVAS>"}, {kTag, "<绘制图像>", "<CANVAS>"},
      {kTag, "</换行>", "</BR>"}, {kTag, "</水平线>", "</HR>"}, {kTag, "</图片>", "</IMG>"},
      {kTag, "</输入域>", "</INPUT>"},
      {kAttr, "检查", "checked "},
      {kAttrValue, "暂停按钮", "pausecutton"}, {kAttrValue, "音量按钮", "volumelever"},
      {kCssProp, "边框右上角形状", "border-top-right-radius "}, {kCssProp, "边框阴影", "box-shadow "},
      {kCssProp, "边框图片超出边框", "border-image-outset "},
      {kCssProp, "边框图片向内偏移", "border-image-slice   "},
      {kCssProp, "规定边框图片", "border-image-source  "}, {kCssProp, "边框图片宽度", "border-image-width "},
      {kCssProp, "文本装饰线条", "text-decoration-line "},
      {kCssProp, "文本装饰颜色", "text-decoration-color "},
      {kCssProp, "列前断行", "column-break-before "}, {kCssProp, "列内断行", "column-break-inside "},
      {kCssProp, "不允许浮动", "clear  "}, {kCssProp, "元素垂直位置", "vertical-align "},
      {kCssProp, "转换位置", "transform-origin  "}, {kCssProp, "增减计数器", "counter-increment   "},
      {kCssProp, "插入文档", "include-source "}, {kCssProp, "轮廓颜色", "outline-color "},
      {kCssProp, "设置导航方向3", "nav-index          "}, {kCssProp, "宽高对比", "orientation "},
      {kCssProp, "页面宽高比率", "aspect-ratio  "}, {kCssProp, "断字连线最大数", "hyphenate-lines "},
      {kCssProp, "图片顺时针旋转", "image-orientation "},
      {kCssProp, "文本方向", "unicode-bidi"}, {kCssProp, "间距", "marker-offset"},
      {kCssProp, "缩放", "fit"}, {kCssProp, "对齐方式", "fit-position"},
      {kCssValue, "线性过渡", "linear "}, {kCssValue, "平滑过渡", "ease "}, {kCssValue, "由慢到快", "ease-in "},
      {kCssValue, "元素固定", "scroll "}, {kCssValue, "完全覆盖", "cover "},
      {kCssValue, "图片静态平铺", "repeat "}, {kCssValue, "文字宽度宽2", "expanded "},
      {kCssValue, "自动算法", "auto "}, {kCssValue, "隐式重排序", "normal "},
      {kCssValue, "值指定嵌入层", "embed "}, {kCssValue, "值重排序", "bidi-override "},
      {kCssValue, "行内显示文本", "nowrap "},
      {kCssValue, "慢到快再慢", "ease-in-out"}, {kCssValue, "慢到快再到慢", "ease-in-out"},
      {kScript, "文本方向", "className "}, {kScript, "标题", "title "}, {kScript, "可调整大小", "noResize "},
      {kScript, "示滚动条", "scrolling "}, {kScript, "替代文本", "alt "}, {kScript, "初始值", "defaultValue "},
      {kScript, "取所有单元格", "cells "}, {kScript, "行首尾标签", "innerHTML"},
      {kScript, "分割为数组", "split"}, {kScript, "绘画对象", "Canvas "},
      {kScript, "上填充", "padding"}, {kScript, "滚动内容", "resizeTo"}, {kScript, "取平方根", "SQRT2"},
      {kScript, "类型", "type"}, {kScript, "默认值", "defaultChecked"}, {kScript, "文本尺寸", "size"},
      {kScript, "边框宽度", "borderWidth"}, {kScript, "地址编码1", "encodeURI()"},
  });
  const std::optional<Text> constructor = lookup_keyword(kScript, gb("取对象数据"));
  EXPECT_EQ(constructor, "constructor" + Text(16, ' '));
}

TEST(KeywordLookup, FirstEqualKeyWinsOverLaterRows) {
  expect_lookups({
      {kAttr, "字体", "face"}, {kAttr, "检查", "checked "}, {kAttr, "上下文菜单", "contextmenu"},
      {kAttr, "加载期间发生错误", "onerror"}, {kAttr, "加载数据", "onloadeddata"},
      {kAttr, "失去焦点", "onblur"}, {kAttr, "获得焦点", "onfocus"},
      {kCssValue, "地址", "url"}, {kCssValue, "无背景图片", "none"},
      {kScript, "消息框", "confirm"}, {kScript, "显示边框", "frameBorder"},
  });
}

TEST(KeywordLookup, StatementsAndGroupHeads) {
  expect_lookups({
      {kScript, "变量", "var"}, {kScript, "样式", "Style"}, {kScript, "数组型", "Array"},
      {kScript, "逻辑型", "Boolean"}, {kScript, "日期时间型", "Date"}, {kScript, "数学类型", "Math"},
      {kScript, "数值型", "Number"}, {kScript, "文本型", "String  "}, {kScript, "正则表达式", "RegExp"},
      {kScript, "全局对象", "Function"}, {kScript, "超链接对象", "Anchor"}, {kScript, "事件句柄", "Event"},
      {kScript, "表单_", "Form"}, {kScript, "图片", "Image"}, {kScript, "文字区块", "Textarea"},
      {kScript, "表格", "Table"}, {kScript, "TableCell", "TableCell"}, {kScript, "TableRow", "TableRow"},
      {kScript, "clearInterval", "clearInterval"}, {kScript, "clearTimeout", "clearTimeout"},
      {kScript, "unicodeBidi", "unicodeBidi"},
      {kScript, "如果真", "if"}, {kScript, "否则", "else"}, {kScript, "分支", "else if"},
      {kScript, "判断", "switch"}, {kScript, "条件", "case"}, {kScript, "变量循环", "for"},
      {kScript, "判断循环", "while"}, {kScript, "循环判断首", "do"}, {kScript, "循环判断尾", "while"},
      {kScript, "到循环首", "continue"}, {kScript, "跳出", "break"}, {kScript, "警告框", "alert"},
      {kScript, "确认框", "confirm"}, {kScript, "提示框", "prompt"},
      // Operator group titles translate to nothing: found, with an empty value.
      {kScript, "赋值操作符", ""}, {kScript, "逻辑右移", ""}, {kScript, "逗号操作符", ""},
  });
}

// Faults mended in the table values: misspelt or cut names, a doubled
// delimiter, and instance objects named by their constructor.
TEST(KeywordLookup, MendedValuesGiveStandardNames) {
  expect_lookups({
      {kAttr, "位置", "align"}, {kAttr, "高度距离", "marginheight"},
      {kAttrValue, "文件上传", "File"},
      {kCssProp, "背景绘制区域", "background-clip"}, {kCssProp, "左边框样式", "border-left-style"},
      {kCssProp, "链接", "target"}, {kCssProp, "页面特定类型", "page"},
      {kCssValue, "小型大写字母", "small-caps"},
      {kScript, "置世界时小时", "setUTCHours"}, {kScript, "只读", "readOnly"},
      {kScript, "文本阴影效果", "textShadow"}, {kScript, "置表格身份", "id"},
      {kScript, "列表中某个页面", "go"}, {kScript, "重新加载当前文档", "reload"},
      {kScript, "接口", "document"}, {kScript, "浏览器对象", "navigator"},
      {kScript, "客户端屏幕信息对象", "screen"}, {kScript, "访问过的地址对象", "history"},
      {kScript, "当前URL信息对象", "location"},
  });
  // The window object keeps the trailing blanks of its row; a dotted join
  // drops them before the ".".
  EXPECT_EQ(lookup_keyword(kScript, gb("窗口操作对象")), "window" + Text(30, ' '));
}

// Every pair with a key gives an English name: plain ASCII, without a piece
// of the delimiter left in it.
TEST(KeywordLookup, EveryKeyedValueIsPlainEnglish) {
  for (int t = 0; t <= static_cast<int>(KeywordTable::selector_tag); ++t) {
    const auto table = static_cast<KeywordTable>(t);
    const std::string_view delimiter = keyword_table_delimiter(table);
    for (const Text& row : rows_of(table)) {
      const int p = search_text(row, delimiter);
      if (p <= 1) continue;
      const Text value = row.substr(p - 1 + delimiter.size());
      EXPECT_FALSE(holds(value, "qovt")) << utf8(row);
      for (const char c : value)
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "table " << t << ": " << utf8(row);
    }
  }
}

TEST(KeywordLookup, KeysThatNeverMatch) {
  expect_lookups({
      {kAttr, "边距", nullptr}, {kAttr, "线条结束点样式", nullptr}, {kAttr, "可用视频轨", nullptr},
      {kCssProp, "元素是否可视", nullptr}, {kCssProp, "旋转", nullptr},
      {kCssProp, "图像正确分辨率", nullptr},
      {kSelector, "媒体源", nullptr}, {kSelector, "表格行", nullptr}, {kSelector, "样式表", nullptr},
      {kTag, "内容", nullptr}, {kScript, "我的变量", nullptr},
      {kScript, "状态栏中默认文本defaultStatus", nullptr}, {kScript, "创建空表头", nullptr},
  });
  // Keys that do match, spelt with their odd endings.
  EXPECT_EQ(lookup_keyword(kAttr, gb("边距") + "\n"), "cellpadding");
  EXPECT_EQ(lookup_keyword(kAttr, gb("可用视频轨 ")), "videoTracks");
  for (int t = 0; t <= static_cast<int>(KeywordTable::selector_tag); ++t)
    EXPECT_FALSE(lookup_keyword(static_cast<KeywordTable>(t), "style").has_value()) << t;
}

TEST(KeywordLookup, SameWordAcrossTables) {
  expect_lookups({
      {kTag, "<表格列>", "<TD>"}, {kSelector, "表格列", "TR"}, {kSelector, "表格栏", "TD"},
      {kSelector, "内容", "BODY"}, {kSelector, "文件声明", "HTML"}, {kSelector, "定义元素", "DIV"},
      {kTag, "<媒体源>", "<SOURCE>"}, {kSelector, "音频", "AUDIO"},
      {kAttr, "文本方向", "dir"}, {kCssProp, "文本方向", "unicode-bidi"}, {kScript, "文本方向", "className "},
  });
  EXPECT_EQ(translate_keyword(kSelector, gb("段落")), "P");
  EXPECT_EQ(translate_keyword(kSelector, gb("未知")), gb("未知"));
  EXPECT_EQ(translate_keyword(kScript, gb("赋值操作符")), "");
}

TEST(KeywordLookup, EmptyWordMatchesFirstRowWithoutKey) {
  EXPECT_EQ(lookup_keyword(kAttr, ""), "");
  EXPECT_EQ(lookup_keyword(kCssProp, ""), gb("动画属性"));
  // "      动画属性" less seven bytes starts on the second byte of 动.
  EXPECT_EQ(lookup_keyword(kCssValue, ""), gb("动画属性").substr(1));
  EXPECT_EQ(lookup_keyword(kScript, ""), "");
  EXPECT_EQ(lookup_keyword(kSelector, ""), gb("源>qovt|SOURCE"));
  EXPECT_FALSE(lookup_keyword(kTag, "").has_value());
  EXPECT_FALSE(lookup_keyword(kAttrValue, "").has_value());
}

TEST(KeywordScan, RowRuleOnASmallTable) {
  // A title row, a repeated key, a header cut after a lone lead byte that
  // swallows the next row, an empty value, a second delimiter, an empty row.
  const Text text =
      "title line\r\n"
      "a|qovtemr|1\r\n"
      "a|qovtemr|2\r\n"
      "head\xB0\r\n"
      "b|qovtemr|3\r\n"
      "c|qovtemr|\r\n"
      "d|qovtemr|x|qovtemr|y  \r\n"
      "\r\n"
      "e|qovt|short";
  const std::string_view L = "|qovtemr|";
  EXPECT_EQ(scan_keyword_rows(text, L, "a"), "1");
  EXPECT_FALSE(scan_keyword_rows(text, L, "b").has_value());
  EXPECT_EQ(scan_keyword_rows(text, L, "head\xB0\r\nb"), "3");
  EXPECT_EQ(scan_keyword_rows(text, L, "c"), "");
  EXPECT_EQ(scan_keyword_rows(text, L, "d"), "x|qovtemr|y  ");
  EXPECT_EQ(scan_keyword_rows(text, L, ""), "ine");  // the title less seven bytes
  EXPECT_FALSE(scan_keyword_rows(text, L, "e").has_value());
  EXPECT_FALSE(scan_keyword_rows(text, L, "a ").has_value());
  EXPECT_EQ(scan_keyword_rows(text, "|qovt|", "e"), "short");
  EXPECT_EQ(scan_keyword_rows(text, "|qovt|", ""), "e line");  // less four bytes
  EXPECT_FALSE(scan_keyword_rows("", L, "").has_value());
}

// A delimiter of one byte or none: a row without it gives the empty key
// and the whole row as value, never a cut before the row's start.
TEST(KeywordScan, ShortDelimiterOnRowsWithoutIt) {
  struct Case {
    std::string_view text, delimiter, word;
    std::optional<Text> value;
  };
  const Case cases[] = {
      {"abc", "", "", "abc"},
      {"abc", "", "a", std::nullopt},
      {"abc", "=", "", "abc"},
      {"abc\r\nk=v", "=", "k", "v"},
      {"abc\r\nk=v", "=", "", "abc"},
      {"\r\nx", "", "", ""},  // the empty first row wins
      {"=v", "=", "", "v"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scan_keyword_rows(c.text, c.delimiter, c.word), c.value)
        << c.text << " / " << c.delimiter << " / " << c.word;
}

// The index gives the scan's result for every key of every table, for the
// empty word, and for words with no row.
TEST(KeywordScan, IndexAgreesWithRowScan) {
  for (int t = 0; t <= static_cast<int>(KeywordTable::selector_tag); ++t) {
    const auto table = static_cast<KeywordTable>(t);
    const std::string_view text = keyword_table_text(table);
    const std::string_view delimiter = keyword_table_delimiter(table);
    Texts words = {"", " ", "style", gb("未知词"), "\r\n", delimiter.data()};
    for (const Text& row : rows_of(table)) {
      const int p = search_text(row, delimiter);
      const Text key = p > 1 ? row.substr(0, p - 1) : Text();
      words.push_back(key);
      words.push_back(key + " ");
      words.push_back(row);
      if (key.size() > 2) words.push_back(key.substr(0, key.size() - 2));
    }
    for (const Text& w : words)
      ASSERT_EQ(lookup_keyword(table, w), scan_keyword_rows(text, delimiter, w))
          << "table " << t << ": " << utf8(w);
  }
}

}  // namespace
}  // namespace corvane
